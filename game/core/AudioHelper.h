#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace bopli {

// Plays one clip from a copy of the audio template and removes its object when a
// non-looping clip has ended.
class AudioHelper : public Component {
public:
    AudioSource* m_source = nullptr;

    void Play(std::shared_ptr<const AudioClip> clip, bool loop);
    void Play3D(std::shared_ptr<const AudioClip> clip, float distance, bool loop, Vector2 position);

private:
    Routine WaitForEnd();
};

}  // namespace bopli
