/*
 * Moves the island with one endless tween sequence that Start builds from the path and times, so
 * those fields must be filled in before it runs. OnDestroy ends the sequence and whatever other
 * tweens act on the transform.
 */
#include "game/objects/ObjectIsland.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/Rider.h"

namespace bopli {

void ObjectIsland::Fields(FieldVisitor& v) {
    v.Field("m_path", m_path);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_timeWait", m_timeWait);
    v.Field("m_spriteType", m_spriteType);
}

void ObjectIsland::Awake() {
    UpdateSprite();
}

void ObjectIsland::UpdateSprite() {
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        // The enum value is the index of the look: Autumn, 2, shows m_sprites[2] and hides the
        // others. A list too short for the value shows none.
        if (m_sprites[i])
            m_sprites[i]->SetActive(static_cast<int>(i) == static_cast<int>(m_spriteType));
    }
}

void ObjectIsland::UpdatePath(Vector3 value, int index) {
    // An index outside the path is ignored; the path never grows here.
    if (index >= 0 && index < static_cast<int>(m_path.size()))
        m_path[static_cast<std::size_t>(index)] = value;
}

void ObjectIsland::Start() {
    if (m_path.empty())
        return;
    const Vector3 first = m_path.front();
    transform().SetPosition({first.x, first.y, transform().position().z});
    std::vector<Vector3> back(m_path.rbegin(), m_path.rend());
    // With the default times one round lasts 1 + 4 + 1 + 4 = 10 seconds.
    m_sequence = Tweens::NewSequence()
                     .AppendInterval(m_timeWait)
                     .Append(Tweens::Path(transform(), m_path, m_moveTime).SetEase(Ease::Linear))
                     .AppendInterval(m_timeWait)
                     .Append(Tweens::Path(transform(), back, m_moveTime).SetEase(Ease::Linear));
    m_sequence.SetLoops(-1);
}

void ObjectIsland::OnDestroy() {
    m_sequence.Kill();
    if (auto* tweens = Engine::Current().FindSystem<TweenManager>())
        tweens->Kill(&transform());
}

void ObjectIsland::DoPlayerExit(Collider2D& other) {
    Riding::SendHome(other);
}

}  // namespace bopli
