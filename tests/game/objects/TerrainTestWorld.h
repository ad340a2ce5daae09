#pragma once

#include <memory>

#include "ObjectTestWorld.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/BallAssets.h"
#include "game/gameplay/BallPrefab.h"
#include "game/gameplay/CharacterController2D.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/Player.h"

namespace bopli::test {

// A level with gravity, a floor whose top is at y 0 (x -50..50, layer Ground) and the real
// ball from the game's content, driven by the HUD's input controller through a ManualInput.
// Terrain pieces come from the game's prefabs (Build).
class TerrainTestWorld : public ObjectTestWorld {
protected:
    static constexpr float kRadius = 0.5f;

    TerrainTestWorld() {
        engine.System<PhysicsWorld>().SetGravity({0, -9.81f});
        auto assets = BallAssets::Load(BOPLI_SOURCE_DIR "/content");
        EXPECT_TRUE(assets.ok()) << assets.error();
        BallAssets::Shared() = assets.value();
        GameObject& floor = scene().CreateObject("floor", &level);
        floor.transform().SetPosition(Vector2{0, -0.5f});
        floor.SetLayer(Layers::Ground);
        floor.SetTag(GameConstant::TAG_GROUND);
        floor.AddComponent<BoxCollider2D>().SetSize({100, 1});
        input = &engine.System<Input>().SetBackend(std::make_unique<ManualInput>());
        scene().CreateObject("HUD").AddComponent<InputController>();
    }
    ~TerrainTestWorld() override { BallAssets::Shared() = BallAssets{}; }

    // Builds a registered class drawn as a polyline through `points` (relative to `position`).
    template <typename T>
    T* BuildPolyline(const std::string& className, Vector2 position, std::vector<Vector2> points,
                     std::vector<std::string>* problems = nullptr) {
        scene().BeginBuild();
        TiledPose pose;
        pose.position = position;
        pose.points = std::move(points);
        const PrefabContext context{scene(),   &level,    PrefabRegistry::Global(),
                                    className, className, TiledShape::Polyline,
                                    pose,      problems,  className};
        T* main = dynamic_cast<T*>(PrefabRegistry::Global().Build(context).main);
        scene().EndBuild();
        return main;
    }

    // The ball under the level, its centre at `position`, started.
    GameObject& PlayerBall(Vector2 position) {
        ball = &scene().Instantiate(BuildBall, &level);
        body = ball->GetComponent<Rigidbody2D>();
        Place(position);
        Step();
        return *ball;
    }
    // Puts the ball's centre at `position` now, moving at `velocity`.
    void Place(Vector2 position, Vector2 velocity = {}) {
        ball->transform().SetPosition({position.x, position.y, 0});
        engine.System<PhysicsWorld>().SyncTransforms();
        body->SetVelocity(velocity);
        body->SetAngularVelocity(0);
    }
    Vector2 BallPosition() const { return ball->transform().position().xy(); }

    ManualInput* input = nullptr;
    GameObject* ball = nullptr;
    Rigidbody2D* body = nullptr;
};

}  // namespace bopli::test
