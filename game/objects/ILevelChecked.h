#pragma once

#include <string>
#include <vector>

namespace bopli {

// A level object's own part of the level check, asked once the level is built and its
// references are resolved.
class ILevelChecked {
public:
    virtual ~ILevelChecked() = default;

    // Each problem of its fields, naming the field: "m_door: the door has no sliding part".
    virtual void CheckFields(std::vector<std::string>& /*problems*/) const {}
    // The keys it raises on the trigger channel, and those it listens to.
    virtual void TriggerKeys(std::vector<std::string>& /*raised*/,
                             std::vector<std::string>& /*heard*/) const {}
};

}  // namespace bopli
