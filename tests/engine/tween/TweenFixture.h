/*
 * Provides tween tests with a running engine, one object to move and a log filled by the callbacks
 * that Note makes.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace bopli {

// GoogleTest finds this by argument-dependent lookup and prints coordinates in failures.
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// An engine with one object to tween; frames are 1/60 s, so 60 frames make a second.
class TweenFixture : public ::testing::Test {
protected:
    Engine engine;
    // Members initialize in declaration order, so the engine must stay above these references into
    // it.
    GameObject& object = engine.activeScene().CreateObject("tweened");
    Transform& transform = object.transform();
    std::vector<std::string> log;

    TweenManager& manager() { return engine.System<TweenManager>(); }
    GameObject& NewObject(std::string name) { return engine.activeScene().CreateObject(name); }
    TweenCallback Note(std::string entry) {
        // Captures the fixture by pointer but copies the entry, so temporaries are fine as
        // arguments.
        return [this, entry] { log.push_back(entry); };
    }
    float X() const { return transform.position().x; }
};

}  // namespace bopli
