/*
 * Keeps clips as shared pointers in a map ordered by name, so replacing an entry leaves the old
 * clip alive for whoever still holds it.
 */
#include "engine/audio/AudioClipLibrary.h"

namespace bopli {

std::shared_ptr<const AudioClip> AudioClipLibrary::Add(AudioClip clip) {
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    // The key comes from shared, since clip was moved from above.
    m_clips[shared->name] = shared;
    return shared;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClipLibrary::All() const {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const auto& [name, clip] : m_clips)
        clips.push_back(clip);
    return clips;
}

}  // namespace bopli
