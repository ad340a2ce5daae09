#pragma once

#include "engine/render/Sprite.h"
#include "game/render/MonsterPainter.h"

namespace bopli {

enum class BossKind { Brute, Gunner };

// The bosses, feet at the origin, facing -x. Brute (ObjectBoss1): a wide horned purple hulk
// with fists; Gunner (ObjectBoss2): a tall armoured red beast with a cannon arm low on its
// front. Both breathe in "stand", crouch, stretch and squash through their jumps, reel with
// swirling eyes in "stun", flash and flinch in "hit"; the Gunner braces and its cannon kicks
// in "attack2".
class BossPainter : public MonsterPainter {
public:
    static constexpr int kPortraitSize = 64;

    explicit BossPainter(BossKind kind);

    // The boss standing, for the HUD: one picture per kind, painted on first use.
    static const Sprite& Portrait(BossKind kind);

protected:
    void PaintBody(DrawList& list, const Look& look) override;

private:
    // Squash and stretch of the jump: x and y scale at the moment.
    static Vector2 JumpScale(float progress);
    void PaintBrute(DrawList& list, const Look& look, Color tint);
    void PaintGunner(DrawList& list, const Look& look, Color tint);

    BossKind m_kind;
};

}  // namespace bopli
