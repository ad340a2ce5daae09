/*
 * Gives each physics test its own engine, builders that put colliders and bodies into the active
 * scene, and a component that records contact callbacks. The builders return the component they
 * added, so a test adjusts it first and then calls Step to let it act.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace bopli {

// An engine with a physics world and helpers to put bodies in it.
class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below engine: members are initialised in the order of declaration, and this one
    // reads engine.
    PhysicsWorld& world = engine.System<PhysicsWorld>();

    Scene& scene() { return engine.activeScene(); }

    GameObject& Object(const std::string& name, Vector2 position, GameObject* parent = nullptr) {
        GameObject& o = scene().CreateObject(name, parent);
        o.transform().SetPosition(position);
        return o;
    }

    // No Rigidbody2D is added, which is what keeps the box static. The size is the full width: 1
    // at x = 3 puts the left face at 2.5.
    BoxCollider2D& StaticBox(const std::string& name, Vector2 center, Vector2 size, int layer = 0) {
        GameObject& o = Object(name, center);
        o.SetLayer(layer);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    Rigidbody2D& Ball(const std::string& name, Vector2 position, float radius = 0.5f,
                      int layer = 0) {
        GameObject& o = Object(name, position);
        o.SetLayer(layer);
        o.AddComponent<CircleCollider2D>().SetRadius(radius);
        return o.AddComponent<Rigidbody2D>();
    }

    // Runs whole engine frames, so component updates happen along with the physics. Tests count 60
    // frames as one second.
    void Step(int frames = 1) { engine.RunFrames(frames); }
};

// Counts the contact callbacks its object receives and keeps the collisions.
struct ContactRecorder : Component {
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    // One entry per enter, repeats included. The pointers dangle once a collider is destroyed.
    std::vector<Collider2D*> triggerOthers;
    std::vector<Collision2D> collisions;  // enters
    // Optional hooks, run after the count and the list are updated, so they see the current
    // contact already recorded. Calling an empty std::function throws, hence the checks.
    std::function<void(Collider2D&)> onTriggerEnter;
    std::function<void(const Collision2D&)> onCollisionEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        ++triggerEnter;
        triggerOthers.push_back(&other);
        if (onTriggerEnter)
            onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D&) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExit; }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisionEnter;
        collisions.push_back(c);
        if (onCollisionEnter)
            onCollisionEnter(c);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++collisionStay; }
    void OnCollisionExit2D(const Collision2D&) override { ++collisionExit; }
};

}  // namespace bopli
