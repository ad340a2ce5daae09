#pragma once

#include <vector>

#include "engine/tween/Sequence.h"
#include "game/objects/Carrier.h"

namespace bopli {

// A floating island that travels its path back and forth forever, pausing m_timeWait at each
// end, and carries the ball, boxes and the follower monster. The ball leaving it goes back
// to its home parent, whatever it rides then.
class ObjectIsland : public Carrier {
public:
    enum class Type { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };

    std::vector<Vector3> m_path;  // world points
    float m_moveTime = 4;
    float m_timeWait = 1;
    Type m_spriteType = Type::Spring;
    std::vector<GameObject*> m_sprites;  // the looks by season; set by the prefab
    Sequence m_sequence;

    // Shows the look of m_spriteType only.
    void UpdateSprite();
    const std::vector<Vector3>& GetPath() const { return m_path; }
    void UpdatePath(Vector3 value, int index);

    void DoPlayerExit(Collider2D& other) override;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace bopli
