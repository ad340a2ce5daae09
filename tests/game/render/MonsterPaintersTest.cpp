// The monsters' and hazards' art: every animation they play has its pose.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectMonsterFire.h"
#include "game/objects/ObjectMonsterFly1.h"
#include "game/render/BulletPainter.h"
#include "game/render/DeadEffectPainter.h"
#include "tests/game/render/ArtTestSupport.h"

namespace bopli {
namespace {

int Drawn(const Image& frame, Color32 background) {
    int count = 0;
    // Steps through whole pixels of four bytes. A pixel counts when its colour, alpha included,
    // differs from the background.
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        const Color32 c{frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2], frame.rgba[i + 3]};
        count += c == background ? 0 : 1;
    }
    return count;
}

TEST(MonsterPaintersTest, EveryMonsterHasAPoseForEachOfItsAnimations) {
    for (const char* className :
         {"ObjectMonsterFly1", "ObjectMonsterFly2", "ObjectMonsterFly3", "ObjectMonsterFire",
          "ObjectMonsterMoveFlat", "ObjectMonsterMoveUpDown", "ObjectMonsterFollow",
          "ObjectMonsterStatic", "ObjectSaw", "ObjectMace"}) {
        SCOPED_TRACE(className);
        // Each class gets its own world, so the pixels counted belong to one monster and not to
        // those built before it.
        test::ArtWorld world(160, 160, {0, -0.6f}, 1.8f);
        GameObject& root = world.Build(className, {0, 0});
        const Image rest = world.stage.Frame();
        // 400 of the 160 * 160 = 25600 pixels, enough to show that a real shape was drawn.
        EXPECT_GT(Drawn(rest, world.stage.background()), 400);
        auto* skeleton = root.GetComponent<SkeletonAnimation>();
        if (!skeleton)
            continue;  // saws and maces move, they do not act
        for (const AnimationData& animation : skeleton->skeleton().data().animations()) {
            SCOPED_TRACE(animation.name);
            skeleton->state().SetAnimation(0, animation.name, false);
            // Stops at 60% of the animation, so one lasting 0.5 s is seen at 0.3 s, well into its
            // pose but before its end.
            skeleton->state().Update(animation.duration * 0.6f);
            const bool dying = animation.name == "dead";
            // The same monster plays all its animations in turn, so the body must also be shown
            // again: otherwise whatever follows "dead" would be rendered without it.
            LevelObjects::Show(test::ArtWorld::Find(root, "body"), !dying);  // as dying does
            const Image posed = world.stage.Frame();
            EXPECT_GT(Drawn(posed, world.stage.background()), 150);
            // Only dying and attacking must look clearly different from rest. The other animations
            // need only draw something.
            if (dying || animation.name == "attack") {
                EXPECT_GT(test::CountDifferent(rest, posed, 10), 50);
            }
        }
    }
}

TEST(MonsterPaintersTest, DeathEffectsAndBulletsAreBuiltWithTheirArt) {
    test::ArtWorld world(64, 64, {0, 0}, 2);
    auto* fly = world.Build("ObjectMonsterFly1", {0, 0}).GetComponent<ObjectMonsterFly1>();
    ASSERT_TRUE(fly);
    // The effect and the bullet are held by the monster that spawns them, so the painter is
    // checked on an instance, as it would appear in play.
    EXPECT_TRUE(world.scene().Instantiate(fly->m_effectDead).GetComponent<DeadEffectPainter>());
    auto* fire = world.Build("ObjectMonsterFire", {0, 0}).GetComponent<ObjectMonsterFire>();
    ASSERT_TRUE(fire);
    EXPECT_TRUE(world.scene().Instantiate(fire->m_bullet).GetComponent<BulletPainter>());
}

}  // namespace
}  // namespace bopli
