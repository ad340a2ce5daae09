#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace bopli {

// Plays a clip from an object. Volume, spatialBlend and maxDistance are applied every frame;
// loop applies from the next Play. Disabling the source stops it. isPlaying and time follow
// the backend at the end of each frame.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    float volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = Clamp01(volume); }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // 0: heard the same everywhere; 1: fades out linearly up to maxDistance from the listener.
    float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend) { m_spatialBlend = Clamp01(blend); }
    float maxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance) { m_maxDistance = distance < 0 ? 0 : distance; }

    // Plays the clip from its start (again, if it was playing).
    void Play();
    void Stop();
    bool isPlaying() const { return m_voice != 0; }
    float time() const { return m_time; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    float m_spatialBlend = 0;
    float m_maxDistance = 500;
    AudioVoice m_voice = 0;
    float m_time = 0;
    float m_sentVolume = 0;  // what the backend was last told
};

}  // namespace bopli
