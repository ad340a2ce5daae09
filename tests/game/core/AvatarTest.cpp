/*
 * Checks how the asset manager turns a skin number into a portrait on a ui::Image. A request
 * returns before its sprite is ready, so the tests step the engine until the sprite or an error
 * arrives. Later requests for the same skin share the cached sprite, while resizing is decided by
 * each request's own flag. The fixture boots the engine on a private copy of the resources, and
 * logged errors collect in the inherited list.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Image.h"
#include "game/ui/BallPortrait.h"
#include "tests/game/boot/BootTestSupport.h"
#include "tests/support/EngineRun.h"
#include "tests/support/TestData.h"

namespace bopli {
namespace {

namespace fs = std::filesystem;

// Portraits come from a copy of the built resources, so that a test can take one away.
class AvatarTest : public test::BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        m_dir = test::FreshTempFolder("resources");
        fs::copy(test::kBuiltResources, m_dir, fs::copy_options::recursive);
        // Must come before Boot, so that the engine starts on the copy and not on the built
        // resources.
        Settings::Current().resourceDirectory = m_dir;
        Boot();
        engine.RunFrames(1);
        manager = GameAssetManager::api;
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        BootFixture::TearDown();
    }

    ui::Image& NewImage(const std::string& name) {
        return engine.activeScene().CreateObject(name).AddComponent<ui::Image>();
    }
    // Returns false if the sprite has not arrived within the limit of 600, so a lost request fails
    // the test and does not hang it.
    bool RunUntilShown(const ui::Image& image) {
        return test::RunPacedUntil(
            engine, [&] { return image.sprite != nullptr; }, 600);
    }
    fs::path Portrait(int skin) const {
        return m_dir / "avatars" / ("avatar-" + std::to_string(skin) + ".png");
    }

    GameAssetManager* manager = nullptr;
    fs::path m_dir;
};

TEST_F(AvatarTest, DecodesOnceThenServesTheCachedSprite) {
    ui::Image& first = NewImage("first");
    manager->GetAvatar(7, first, false);
    EXPECT_EQ(first.sprite, nullptr);  // decoding takes a while
    ASSERT_TRUE(RunUntilShown(first));

    const Sprite& sprite = *first.sprite;
    EXPECT_EQ(sprite.image->width, BallPortrait::kSize);
    // Paints the same skin afresh and compares the pixels, which ties the shipped file to the
    // current painting code.
    EXPECT_EQ(sprite.image->rgba, BallPortrait::Paint(7).rgba);  // PNG is lossless
    EXPECT_EQ(sprite.rect.width, 128.0f);
    EXPECT_EQ(sprite.rect.height, 128.0f);
    EXPECT_EQ(sprite.pivot, Vector2(0, 0));
    EXPECT_EQ(sprite.pixelsPerUnit, 1.0f);
    // Not resized without nativeSize.
    EXPECT_EQ(first.rectTransform().sizeDelta, Vector2(100, 100));

    // Served at once, with the resource gone to prove nothing is read or decoded again.
    fs::remove(Portrait(7));
    ui::Image& second = NewImage("second");
    manager->GetAvatar(7, second, true);
    // No frame runs between the request and this check, so the sprite has to be set during the
    // call itself.
    EXPECT_EQ(second.sprite, first.sprite);
    EXPECT_EQ(second.rectTransform().sizeDelta, Vector2(128, 128));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AvatarTest, ConcurrentRequestsBothShowOneCachedSprite) {
    ui::Image& a = NewImage("a");
    ui::Image& b = NewImage("b");
    // Both requests are made before a frame has run, so the second cannot rely on a finished
    // sprite. They differ in nativeSize: a takes the portrait's 128 by 128 while b keeps its 100
    // by 100.
    manager->GetAvatar(31, a, true);
    manager->GetAvatar(31, b, false);
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [&] { return a.sprite && b.sprite; }, 600));
    EXPECT_EQ(a.sprite, b.sprite);
    EXPECT_EQ(a.rectTransform().sizeDelta, Vector2(128, 128));
    EXPECT_EQ(b.rectTransform().sizeDelta, Vector2(100, 100));

    ui::Image& c = NewImage("c");
    manager->GetAvatar(31, c, false);
    EXPECT_EQ(c.sprite, a.sprite);
}

TEST_F(AvatarTest, AnImageGoneBeforeItsPortraitIsLeftAlone) {
    ui::Image& doomed = NewImage("doomed");
    GameObject& holder = engine.activeScene().CreateObject("holder");
    ui::Image& removed = holder.AddComponent<ui::Image>();
    manager->GetAvatar(12, doomed, true);
    manager->GetAvatar(12, removed, true);
    // Covers both ways an image can vanish: with its whole object, or as a component whose object
    // lives on.
    GameObject::Destroy(&doomed.gameObject());
    GameObject::Destroy(&removed);
    engine.RunFrames(1);

    ui::Image& later = NewImage("later");
    // Asks for the same skin, so a sprite here shows that the two dropped requests did not block
    // the portrait for others.
    manager->GetAvatar(12, later, false);
    ASSERT_TRUE(RunUntilShown(later));
    test::RunPaced(engine, 30);  // every request has finished
    EXPECT_TRUE(errors.empty());
}

TEST_F(AvatarTest, AMissingPortraitIsLoggedAndTheImageKept) {
    ui::Image& image = NewImage("image");
    manager->GetAvatar(999, image, true);
    // The sprite never comes in this case, so the logged error is the sign that the request has
    // ended.
    ASSERT_TRUE(test::RunPacedUntil(
        engine, [&] { return !errors.empty(); }, 600));
    EXPECT_NE(errors.front().find("avatars/avatar-999.png"), std::string::npos) << errors.front();
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_EQ(image.rectTransform().sizeDelta, Vector2(100, 100));
}

}  // namespace
}  // namespace bopli
