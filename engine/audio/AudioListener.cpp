/*
 * Registers the listener with the audio system while it is enabled; disabling does nothing if that
 * system is not found.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace bopli {

void AudioListener::OnEnable() {
    Engine::Current().System<AudioSystem>().Add(*this);
}

void AudioListener::OnDisable() {
    if (auto* system = Engine::Current().FindSystem<AudioSystem>())
        system->Remove(*this);
}

}  // namespace bopli
