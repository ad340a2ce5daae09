#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace bopli {

// Loaded skeleton data by name, so every instance of a skeleton shares one copy.
class SkeletonDataRegistry {
public:
    // Replaces data of the same name.
    void Add(std::shared_ptr<const SkeletonData> data);
    // Loads a file and adds it under its stem; returns the error, empty on success.
    std::string Load(const std::string& path);
    // nullptr if none is registered under that name.
    std::shared_ptr<const SkeletonData> Find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> m_data;
};

}  // namespace bopli
