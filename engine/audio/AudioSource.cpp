/*
 * Passes playback requests to the audio system, which knows a source only between OnEnable and
 * OnDisable. Stopping and disabling do nothing when the system is not found.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace bopli {

void AudioSource::Play() {
    Engine::Current().System<AudioSystem>().Play(*this);
}

void AudioSource::Stop() {
    if (auto* system = Engine::Current().FindSystem<AudioSystem>())
        system->Stop(*this);
}

void AudioSource::OnEnable() {
    Engine::Current().System<AudioSystem>().Add(*this);
}

void AudioSource::OnDisable() {
    if (auto* system = Engine::Current().FindSystem<AudioSystem>())
        system->Remove(*this);
}

}  // namespace bopli
