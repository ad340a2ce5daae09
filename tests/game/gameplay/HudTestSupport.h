/*
 * Sets up a level HUD in a small engine world and gives tests the means to drive and inspect it.
 * The constructor resets the shared models, puts hand-driven input in place and registers scene
 * builders that count their runs. A test changes the flags or the ball position first and then
 * calls LoadLevel, which fills hud. After that it steps time with Seconds or Frames and reads
 * positions, texts and sounds through the helpers. Sounds are found through references collected
 * by a wrapped audio template.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"
#include "engine/net/Network.h"
#include "engine/render/Camera2D.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/GamePlayHud.h"
#include "game/gameplay/GamePlayScene.h"

namespace bopli::test {

// A level scene holding the real HUD (and, unless told otherwise, a ball tagged "Player" and a
// main camera), a home scene that counts its builds, the asset manager that switches between
// them, and a sound manager whose sounds can be looked at. The configuration counts as loaded
// and the network as reachable.
class HudTest : public ::testing::Test {
protected:
    // A copy of one source's state at the moment Sounds() ran; it does not follow the source
    // afterwards.
    struct PlayedSound {
        std::string clip;
        bool loop;
        bool playing;
    };

    HudTest() {
        // The store is replaced before the user info is loaded, so that the load starts from
        // memory and not from values kept on the machine.
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadUserInfo();  // a fresh installation, booted
        MainModel::configLoaded = true;
        Network::SetOverride(true);
        engine.System<ResourceLoader>().SetDirectory(BOPLI_BINARY_DIR "/resources");
        fingers = &engine.System<Input>().SetBackend(std::make_unique<ManualInput>());

        // The builder runs at each load, not here, and reads withCamera, withBall and ballPosition
        // through this. Changing them after LoadLevel has no effect on the scene already built.
        engine.scenes().Register("Level", [this](Scene& scene) {
            ++levelBuilds;
            if (withCamera) {
                GameObject& camera = scene.CreateObject("Main Camera");
                camera.SetTag("MainCamera");
                camera.AddComponent<Camera2D>().SetOrthographicSize(5);
            }
            if (withBall) {
                GameObject& ball = scene.CreateObject("ball");
                ball.SetTag(GameConstant::TAG_PLAYER);
                ball.transform().SetPosition({ballPosition.x, ballPosition.y, 0});
            }
            scene.Instantiate(BuildGamePlayHud);
        });
        // The boot of the asset manager finds the shipped bundles' scenes under these names.
        engine.scenes().Register("Main", [this](Scene&) { ++homeBuilds; });
        engine.scenes().Register("Loading", [this](Scene&) { ++loadingBuilds; });

        Scene& persistent = engine.scenes().persistentScene();
        AssetBundle main, level;
        main.AddScene("scenes/Main.scene");
        level.AddScene("scenes/Level.scene");
        persistent.CreateObject("assets").AddComponent<GameAssetManager>().SetBundles(
            main, level, AssetBundle{});
        InstallSoundManager();
    }

    // Both settings are made through static calls and not on the engine member, so a test that
    // froze time or cut the network must not hand that on to the next one.
    ~HudTest() override {
        Network::SetOverride(std::nullopt);
        Time::SetTimeScale(1);
    }

    // Loads the level scene (at the end of a frame) and runs its first frame (the HUD starts).
    void LoadLevel() {
        engine.scenes().LoadScene("Level");
        // The first frame ends with the scene switch and the second starts the HUD, so a search
        // after one frame would come before that start.
        engine.RunFrames(2);
        hud = engine.activeScene().FindObjectOfType<GamePlayScene>();
        // A failed ASSERT returns from this function only; the test body still goes on, with hud
        // null.
        ASSERT_NE(hud, nullptr);
    }

    void Seconds(float s) { engine.RunSeconds(s); }
    void Frames(int n) { engine.RunFrames(n); }

    // The anchored position of a HUD object.
    static Vector2 Anchored(GameObject* object) {
        return ui::RectTransform::Of(*object).anchoredPosition;
    }
    // An object under an inactive parent counts as not shown, and so does a null pointer.
    static bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const Component* component) {
        return component && component->gameObject().activeInHierarchy();
    }
    static const std::string& TextOf(const ui::Text* text) { return text->text; }
    // The centre of an object's rect on the screen.
    static Vector2 ScreenCentre(GameObject& object) {
        const Rect r = ui::RectTransform::Of(object).screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Goes down one child per name. Once a name is not found, node stays null through the
    // remaining steps and the result is null; an empty path gives root itself.
    GameObject* Find(GameObject& root, std::initializer_list<const char*> path) {
        Transform* node = &root.transform();
        for (const char* name : path) {
            node = node ? node->Find(name) : nullptr;
        }
        return node ? &node->gameObject() : nullptr;
    }

    // References whose object is gone, and objects without a source or a clip, are left out, so an
    // index here need not match one in m_created.
    std::vector<PlayedSound> Sounds() const {
        std::vector<PlayedSound> out;
        for (const ObjectRef& ref : m_created) {
            GameObject* object = ref.get();
            const AudioSource* source = object ? object->GetComponent<AudioSource>() : nullptr;
            if (source && source->clip())
                out.push_back({source->clip()->name, source->loop(), source->isPlaying()});
        }
        return out;
    }
    // Stopped sounds count too, since the playing flag is not looked at.
    int CountSounds(const std::string& clip) const {
        int n = 0;
        for (const PlayedSound& sound : Sounds())
            n += sound.clip == clip ? 1 : 0;
        return n;
    }

    Engine engine;
    // Not owned: the backend was moved into the Input system, which lives in engine.
    ManualInput* fingers = nullptr;
    GamePlayScene* hud = nullptr;
    bool withBall = true;
    bool withCamera = true;
    Vector2 ballPosition{1, 0.5f};
    int levelBuilds = 0;
    int homeBuilds = 0;
    int loadingBuilds = 0;

private:
    // The object stays inactive while the clips and the template are filled in, so that the
    // manager becomes active only with both in place.
    void InstallSoundManager() {
        GameObject& object = engine.scenes().persistentScene().CreateObject("sound-manager");
        object.SetActive(false);
        auto& manager = object.AddComponent<SoundManager>();
        for (const char* clip : {GameConstant::AUDIO_CLICK, GameConstant::AUDIO_MUSIC_MEADOW,
                                 GameConstant::AUDIO_MUSIC_CASTLE})
            manager.m_clips.push_back(std::make_shared<AudioClip>(AudioClip{clip, 1000, nullptr}));
        // Builds the copy with the real template function and merely notes a reference to it, so
        // the manager gets the same object as it would without the wrapper.
        manager.m_audioTemplate = [this](Scene& scene, GameObject* parent) -> GameObject& {
            GameObject& copy = SoundManager::BuildAudioTemplate(scene, parent);
            m_created.emplace_back(&copy);
            return copy;
        };
        object.SetActive(true);
    }

    std::vector<ObjectRef> m_created;
};

}  // namespace bopli::test
