/*
 * Sets up a small running game for tests of level objects and records what those objects do. The
 * constructor resets the stored and static game state, then installs a sound manager whose
 * template function notes the sound objects it makes. A test builds objects with Build, moves a
 * ball by hand and calls Step, because contacts are found only when frames run. Sounds turns the
 * noted objects into plain records, and Record copies event arguments into vectors until the
 * destructor unsubscribes.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/Layers.h"
#include "game/level/PrefabRegistry.h"

namespace bopli::test {

// A sound a level object started.
struct PlayedSound {
    std::string clip;
    bool loop = false;
    bool placed = false;  // 3D
    float distance = 0;
    Vector2 position;
    // Reads as null once the sound's object is destroyed, while the copied values above stay
    // usable.
    ObjectRef object;
};

// A level without gravity: a "Player"-tagged ball moved by hand, level objects built from the
// game's prefabs, the sounds they start and the hub's events recorded.
class ObjectTestWorld : public ::testing::Test {
protected:
    ObjectTestWorld() {
        // The store has to be replaced before LoadUserInfo reads it, and MainModel is static, so
        // values left by an earlier test must be reset here.
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();  // a fresh installation, booted
        engine.System<ResourceLoader>().SetDirectory(BOPLI_BINARY_DIR "/resources");
        engine.System<PhysicsWorld>().SetGravity({0, 0});
        InstallSoundManager();
    }
    ~ObjectTestWorld() override {
        // Runs before the engine member is destroyed. The recorded vectors belong to derived
        // fixtures or test bodies and are already gone by now, so an event raised during teardown
        // must find no handler left.
        for (auto& remove : m_unsubscribe)
            remove();
    }

    Scene& scene() { return engine.activeScene(); }

    // Builds a registered class at a world position; `setup` sets fields before it wakes.
    template <typename T = Component>
    T& Build(const std::string& className, Vector2 position,
             const std::function<void(T&)>& setup = {}, Vector2 size = {}) {
        // Objects made from here on wake at EndBuild, so setup has to run between the two calls
        // for its fields to count.
        scene().BeginBuild();
        TiledPose pose;
        pose.position = position;
        pose.size = size;
        const PrefabContext context{scene(),   &level,    PrefabRegistry::Global(),
                                    className, className, TiledShape::Rectangle,
                                    pose,      nullptr,   className};
        PrefabBuild built = PrefabRegistry::Global().Build(context);
        EXPECT_TRUE(built.root) << className;
        T* main = dynamic_cast<T*>(built.main);
        EXPECT_TRUE(main) << className;
        if (setup && main)
            setup(*main);
        scene().EndBuild();
        return *main;
    }

    // The ball: a dynamic circle of radius 0.5 on the Player layer.
    GameObject& Ball(Vector2 position) {
        GameObject& ball = scene().CreateObject("ball");
        ball.SetTag(GameConstant::TAG_PLAYER);
        ball.SetLayer(Layers::Player);
        ball.transform().SetPosition({position.x, position.y, 0});
        ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        ball.AddComponent<Rigidbody2D>();
        return ball;
    }
    static void Move(GameObject& object, Vector2 position) {
        object.transform().SetPosition({position.x, position.y, 0});
    }

    void Step(int frames = 1) { engine.RunFrames(frames); }

    // The sounds started so far (those still playing when first looked at).
    const std::vector<PlayedSound>& Sounds() {
        // Looks at each created object once: with 3 created and m_seen at 1, this call reads
        // indices 1 and 2. An object that is gone or has no clip is passed over for good, so a
        // short-lived sound is missed unless this is called in time. Position and distance are
        // those of the first look.
        for (; m_seen < m_created.size(); ++m_seen) {
            GameObject* object = m_created[m_seen].get();
            const AudioSource* source = object ? object->GetComponent<AudioSource>() : nullptr;
            if (!source || !source->clip())
                continue;
            m_sounds.push_back({source->clip()->name, source->loop(), source->spatialBlend() > 0,
                                source->maxDistance(), object->transform().position().xy(),
                                object});
        }
        return m_sounds;
    }
    int CountSounds(const std::string& clip) {
        int n = 0;
        for (const PlayedSound& sound : Sounds())
            n += sound.clip == clip ? 1 : 0;
        return n;
    }
    // Null if the clip was not started. The pointer leads into m_sounds, so a later call that adds
    // sounds may invalidate it.
    const PlayedSound* LastSound(const std::string& clip) {
        const PlayedSound* last = nullptr;
        for (const PlayedSound& sound : Sounds()) {
            if (sound.clip == clip)
                last = &sound;
        }
        return last;
    }

    // Keeps every raise of a hub event in `into`, until the test ends.
    template <typename... A>
    void Record(Event<A...>& event, std::vector<std::tuple<std::decay_t<A>...>>& into) {
        // Both `into` and the event are held by reference and must outlive their use: the vector
        // until the last raise, the event until the fixture's destructor.
        auto token = event.Add([&into](A... args) { into.emplace_back(args...); });
        m_unsubscribe.push_back([&event, token] { event.Remove(token); });
    }

    Engine engine;
    // Its initialiser calls scene(), so engine must stay declared before it.
    GameObject& level = scene().CreateObject("level");

private:
    void InstallSoundManager() {
        GameObject& object = scene().CreateObject("sound-manager");
        // Kept inactive until the clips and the template are set, so that the manager finds both
        // when it is activated.
        object.SetActive(false);
        auto& manager = object.AddComponent<SoundManager>();
        for (const char* clip :
             {GameConstant::AUDIO_HOME_OPEN, GameConstant::AUDIO_HOME_WHEEL,
              GameConstant::AUDIO_OBJECT_CHECK_POINT, GameConstant::AUDIO_EAT_COIN,
              GameConstant::AUDIO_EAT_ITEM, GameConstant::AUDIO_MAGNET,
              GameConstant::AUDIO_BALL_HELP, GameConstant::AUDIO_OBJECT_SAVE_BALL,
              GameConstant::AUDIO_OBJECT_SWITCH, GameConstant::AUDIO_OBJECT_SWITCH_PRESS,
              GameConstant::AUDIO_OBJECT_DOOR_SWITCH, GameConstant::AUDIO_OBJECT_ELEVATOR,
              GameConstant::AUDIO_BALL_HURT_ENEMI, GameConstant::AUDIO_OBJECT_ENEMI_SHOOT,
              GameConstant::AUDIO_OBJECT_BULLET, GameConstant::AUDIO_OBJECT_MACE}) {
            // Long clips, so that every sound can still be looked at after the test's steps.
            manager.m_clips.push_back(std::make_shared<AudioClip>(AudioClip{clip, 1000, nullptr}));
        }
        // Wraps the game's own template builder, so sounds are built as in the game and merely
        // noted in m_created on the way out.
        manager.m_audioTemplate = [this](Scene& scene, GameObject* parent) -> GameObject& {
            GameObject& copy = SoundManager::BuildAudioTemplate(scene, parent);
            m_created.emplace_back(&copy);
            return copy;
        };
        object.SetActive(true);
    }

    std::vector<ObjectRef> m_created;
    std::size_t m_seen = 0;
    std::vector<PlayedSound> m_sounds;
    std::vector<std::function<void()>> m_unsubscribe;
};

}  // namespace bopli::test
