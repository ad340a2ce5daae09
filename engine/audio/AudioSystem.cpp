/*
 * Gives each playing source one voice number and keeps source and backend in step. Enabled sources
 * and listeners are held as raw pointers, so they must be removed before they are destroyed. Play
 * and Stop reach the backend at once, while volume changes and finished voices are handled in
 * EndFrame.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVolume.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace bopli {

AudioSystem::AudioSystem() : m_backend(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    StopAll();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice numbers belong to the backend they were started on, so they are ended there while it
    // still exists.
    StopAll();
    m_backend = std::move(backend);
}

void AudioSystem::StopAll() {
    for (AudioSource* source : m_sources)
        Stop(*source);
}

void AudioSystem::Remove(AudioSource& source) {
    Stop(source);
    std::erase(m_sources, &source);
}

void AudioSystem::Remove(AudioListener& listener) {
    std::erase(m_listeners, &listener);
}

float AudioSystem::EffectiveVolumeOf(const AudioSource& source) const {
    float distance = 0;  // without a listener everything is heard at full volume
    if (!m_listeners.empty()) {
        const Vector3 listener = m_listeners.front()->transform().position();
        distance = (source.transform().position() - listener).Length();
    }
    return EffectiveVolume(source.m_volume, source.m_spatialBlend, source.m_maxDistance, distance);
}

void AudioSystem::Play(AudioSource& source) {
    if (!source.m_clip) {
        Log::Warning("audio source on '{}' has no clip", source.gameObject().name());
        return;
    }
    // EndFrame and StopAll visit registered sources only, so a voice on any other would miss its
    // volume updates and its end.
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) {
        Log::Warning("audio source on '{}' is disabled and cannot play",
                     source.gameObject().name());
        return;
    }
    Stop(source);
    // Incrementing first makes the first voice 1, as 0 means none. If the backend does not start
    // it, EndFrame sees it not playing and clears it.
    source.m_voice = ++m_lastVoice;
    source.m_sentVolume = EffectiveVolumeOf(source);
    m_backend->Start(source.m_voice, *source.m_clip, source.m_loop, source.m_sentVolume);
}

void AudioSystem::Stop(AudioSource& source) {
    if (source.m_voice != 0)
        m_backend->Stop(source.m_voice);
    source.m_voice = 0;
    source.m_time = 0;
}

void AudioSystem::EndFrame() {
    for (AudioSource* source : m_sources) {
        if (source->m_voice == 0)
            continue;
        const float volume = EffectiveVolumeOf(*source);
        if (volume != source->m_sentVolume) {
            m_backend->SetVolume(source->m_voice, volume);
            source->m_sentVolume = volume;
        }
    }
    // Update runs before the states are read, so a voice it drops is seen as ended in the same
    // frame.
    m_backend->Update(m_listeners.empty() ? Vector3{}
                                          : m_listeners.front()->transform().position());
    for (AudioSource* source : m_sources) {
        if (source->m_voice == 0)
            continue;
        const VoiceStatus status = m_backend->Status(source->m_voice);
        source->m_time = status.time;
        if (!status.playing)
            source->m_voice = 0;
    }
}

}  // namespace bopli
