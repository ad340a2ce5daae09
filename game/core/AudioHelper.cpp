/*
 * Starts a clip on the helper's audio source, flat or placed in the level; when the clip does not
 * loop, a routine then waits for the source to stop and destroys the helper's own object.
 */
#include "game/core/AudioHelper.h"

#include "engine/core/GameObject.h"

namespace bopli {

void AudioHelper::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
    // Play3D does not set the blend, so a placed sound keeps the one its source came with.
    m_source->SetSpatialBlend(0);
    m_source->SetClip(std::move(clip));
    m_source->SetLoop(loop);
    m_source->Play();
    if (!loop)
        StartRoutine(WaitForEnd());
}

void AudioHelper::Play3D(std::shared_ptr<const AudioClip> clip, float distance, bool loop,
                         Vector2 position) {
    transform().SetPosition({position.x, position.y, 0});
    m_source->SetClip(std::move(clip));
    m_source->SetMaxDistance(distance);
    m_source->SetLoop(loop);
    m_source->Play();
    if (!loop)
        StartRoutine(WaitForEnd());
}

Routine AudioHelper::WaitForEnd() {
    co_await WaitUntil{[this] { return !m_source->isPlaying(); }};
    GameObject::Destroy(&gameObject());
}

}  // namespace bopli
