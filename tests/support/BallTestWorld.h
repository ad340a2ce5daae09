#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Preferences.h"
#include "game/core/BallAssets.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"
#include "game/gameplay/BallPrefab.h"
#include "game/gameplay/CharacterController2D.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Player.h"

namespace bopli::test {

// The real ball, built from the game's content, with the HUD's input controller fed by a
// ManualInput, in a small world:
//   floor     x -50..250, top at y 0, tag "ground"
//   wall      x 30..31, y 0..40, tag "wall"
//   ledge     x 60..70, top at y 3, tag "ground"
//   cloud     x 100..106, top at y 2, tag "cloud"
//   ceiling   x 150..154, bottom 0.02 above a ball resting on the floor
//   box       x 200..202, top at y 2, on the Physic layer
//   sky       nothing at all around x 1000
// Everything but the box is on the Ground layer.
class BallTest : public ::testing::Test {
protected:
    static constexpr float kRadius = 0.5f;
    static constexpr float kWallLeft = 30;
    static constexpr float kLedgeLeft = 60;
    static constexpr float kLedgeRight = 70;
    static constexpr float kLedgeTop = 3;
    static constexpr float kCloudTop = 2;
    static constexpr float kCeilingX = 152;
    static constexpr float kBoxTop = 2;
    static constexpr float kSkyX = 1000;

    void SetUp() override {
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();  // a fresh installation, booted
        auto assets = BallAssets::Load(BOPLI_SOURCE_DIR "/content");
        ASSERT_TRUE(assets.ok()) << assets.error();
        BallAssets::Shared() = assets.value();

        StaticBox("floor", {100, -0.5f}, {300, 1}, Layers::Ground, GameConstant::TAG_GROUND);
        StaticBox("wall", {kWallLeft + 0.5f, 20}, {1, 40}, Layers::Ground, GameConstant::TAG_WALL);
        StaticBox("ledge", {65, kLedgeTop - 0.5f}, {10, 1}, Layers::Ground,
                  GameConstant::TAG_GROUND);
        StaticBox("cloud", {103, kCloudTop - 0.25f}, {6, 0.5f}, Layers::Ground,
                  GameConstant::TAG_CLOUD);
        StaticBox("ceiling", {kCeilingX, 2 * kRadius + 0.02f + 0.5f}, {4, 1}, Layers::Ground,
                  GameConstant::TAG_GROUND);
        StaticBox("box", {201, kBoxTop - 1}, {2, 2}, Layers::Physic, GameConstant::TAG_OBJECT_BOX);

        input = &engine.System<Input>().SetBackend(std::make_unique<ManualInput>());
        inputController = &scene().CreateObject("HUD").AddComponent<InputController>();
        ball = &scene().Instantiate(BuildBall);
        controller = ball->GetComponent<CharacterController2D>();
        player = ball->GetComponent<Player>();
        body = ball->GetComponent<Rigidbody2D>();
        PlaceOnFloor(0);
        engine.RunFrames(1);  // starts everything
    }

    void TearDown() override { BallAssets::Shared() = BallAssets{}; }

    Scene& scene() { return engine.activeScene(); }

    BoxCollider2D& StaticBox(const std::string& name, Vector2 center, Vector2 size, int layer,
                             const char* tag) {
        GameObject& object = scene().CreateObject(name);
        object.transform().SetPosition(center);
        object.SetLayer(layer);
        object.SetTag(tag);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    // Puts the ball's centre at `position` now, moving at `velocity`, not spinning.
    void Place(Vector2 position, Vector2 velocity = {}) {
        ball->transform().SetPosition(position);
        ball->transform().SetRotation(0);
        world.SyncTransforms();
        body->SetVelocity(velocity);
        body->SetAngularVelocity(0);
    }
    void PlaceOnFloor(float x, float floorTop = 0) { Place({x, floorTop + kRadius}); }

    void Hold(Key key, bool held = true) { input->SetKey(key, held); }
    void ReleaseAll() { input->ReleaseAll(); }
    void Frames(int n) { engine.RunFrames(n); }
    void Seconds(float s) { engine.RunSeconds(s); }

    CharacterController2D::State state() const { return controller->m_state; }
    Vector2 velocity() const { return body->velocity(); }
    Vector3 position() const { return ball->transform().position(); }

    Engine engine;
    PhysicsWorld& world = engine.System<PhysicsWorld>();
    ManualInput* input = nullptr;
    InputController* inputController = nullptr;
    GameObject* ball = nullptr;
    CharacterController2D* controller = nullptr;
    Player* player = nullptr;
    Rigidbody2D* body = nullptr;
};

}  // namespace bopli::test
