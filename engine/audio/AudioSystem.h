#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/EngineSystem.h"

namespace bopli {

class AudioSource;
class AudioListener;

// Starts and stops the sources' voices on a backend (the null backend until another is set)
// and, at the end of each frame, applies their effective volumes for the listener's position
// and reads back which are still playing. Distances are 3D, between world positions.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    int Order() const override { return 100; }
    void EndFrame() override;

    AudioClipLibrary& clips() { return m_clips; }
    const AudioBackend& backend() const { return *m_backend; }
    // Stops every source first.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    // The volume a source is heard at from the current listener.
    float EffectiveVolumeOf(const AudioSource& source) const;

private:
    friend class AudioSource;
    friend class AudioListener;

    void Add(AudioSource& source) { m_sources.push_back(&source); }
    void Remove(AudioSource& source);
    void Add(AudioListener& listener) { m_listeners.push_back(&listener); }
    void Remove(AudioListener& listener);
    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void StopAll();

    std::unique_ptr<AudioBackend> m_backend;
    AudioClipLibrary m_clips;
    std::vector<AudioSource*> m_sources;  // enabled ones
    std::vector<AudioListener*> m_listeners;
    AudioVoice m_lastVoice = 0;
};

}  // namespace bopli
