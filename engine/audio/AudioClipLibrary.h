#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bopli {

// The loaded clips by name; the game looks its sounds up here.
class AudioClipLibrary {
public:
    // Replaces a clip of the same name.
    std::shared_ptr<const AudioClip> Add(AudioClip clip);
    // nullptr if there is none of that name.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // Every clip, in name order.
    std::vector<std::shared_ptr<const AudioClip>> All() const;

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
};

}  // namespace bopli
