/*
 * Drives SoundManager inside a running engine and checks which sounds start, how loud they are and
 * when their objects disappear. The fixture boots the stored preferences and an empty scene, and a
 * test then creates the manager with a small set of clips. PlaySound returns a reference to the
 * sounding object, which turns false when no sound was started or once the object is gone. Time
 * passes only through the engine's frames, so throttling and clip length are tested by running
 * frames.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"

namespace bopli {
namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        // A model that was not loaded saves nothing, so the test that saves on quitting depends on
        // this call.
        MainModel::LoadUserInfo();  // a fresh installation, booted
        engine.scenes().Register("Level", [](Scene&) {});
        engine.scenes().LoadScene("Level");
        engine.RunFrames(1);
    }
    // The object stays inactive while the clips are added, so the manager finds them in place when
    // it is activated. The clips last half a second and carry no sample data.
    SoundManager& CreateManager() {
        GameObject& object = engine.activeScene().CreateObject("sound-manager");
        object.SetActive(false);
        auto& manager = object.AddComponent<SoundManager>();
        for (const char* name :
             {"collect-coin", "music-main", "music-game-2", "click", "ball-hurt"})
            manager.m_clips.push_back(std::make_shared<AudioClip>(AudioClip{name, 0.5f, nullptr}));
        object.SetActive(true);
        return manager;
    }
    static float VolumeOf(const ObjectRef& ref) {
        return ref->GetComponent<AudioSource>()->volume();
    }

    Engine engine;
};

TEST_F(SoundManagerTest, CoinSoundIsThrottledToOneStartPerTenthOfASecond) {
    CreateManager();
    EXPECT_TRUE(SoundManager::PlaySound("collect-coin", false, false));
    engine.RunFrames(3);  // 0.05 s
    // The refused calls must not restart the wait, or the start at 0.1 s would be refused too. The
    // 3D variant shares the same limit.
    EXPECT_FALSE(SoundManager::PlaySound("collect-coin", false, false));
    EXPECT_FALSE(SoundManager::PlaySound3D("collect-coin", 5, false, {}));
    engine.RunFrames(3);  // 0.1 s after the first
    EXPECT_TRUE(SoundManager::PlaySound("collect-coin", false, false));
    // A looping start is never throttled, and it records its start time.
    EXPECT_TRUE(SoundManager::PlaySound("collect-coin", true, false));
    EXPECT_FALSE(SoundManager::PlaySound("collect-coin", false, false));
    // Two clicks in the same frame both start, so the limit does not extend to this clip.
    EXPECT_TRUE(SoundManager::PlaySound("click", false, false));
    EXPECT_TRUE(SoundManager::PlaySound("click", false, false));
}

TEST_F(SoundManagerTest, OneMusicTrackUntilTheSceneChanges) {
    CreateManager();
    ObjectRef main = SoundManager::PlaySound("music-main", true, true);
    ASSERT_TRUE(main);
    // A request for another track while music plays returns the object that is already playing.
    EXPECT_EQ(SoundManager::PlaySound("music-game-2", true, true), main);
    // Loading the scene again, even under the same name, destroys the music object and so allows a
    // new track.
    engine.scenes().LoadScene("Level");
    engine.RunFrames(1);
    EXPECT_FALSE(main);
    ObjectRef game = SoundManager::PlaySound("music-game-2", true, true);
    EXPECT_TRUE(game);
    EXPECT_FALSE(game == main);
}

// Remembers the volume each voice was started at.
struct StartVolumes : AudioBackend {
    std::map<AudioVoice, float> started;
    void Start(AudioVoice voice, const AudioClip&, bool, float volume) override {
        started[voice] = volume;
    }
    void Stop(AudioVoice) override {}
    void SetVolume(AudioVoice, float) override {}
    // Reports one fixed status, so a voice does not appear to end during the test.
    VoiceStatus Status(AudioVoice) const override { return {true, 0}; }
    void Update(Vector3) override {}
};

TEST_F(SoundManagerTest, MusicSwitchedOffStartsSilentFromItsFirstSample) {
    auto owned = std::make_unique<StartVolumes>();
    // Ownership moves to the audio system, so this reference is kept to read the records
    // afterwards.
    StartVolumes& backend = *owned;
    engine.System<AudioSystem>().SetBackend(std::move(owned));
    // The switch is stored before the manager exists. Checking the volume handed to Start catches
    // music that begins audibly and is silenced a moment later.
    Preferences::Store().SetInt(GameConstant::PLAYER_PREF_MUSIC, 0);
    CreateManager();
    ObjectRef music = SoundManager::PlaySound("music-game-2", true, true);
    ASSERT_EQ(backend.started.size(), 1u);
    EXPECT_FLOAT_EQ(backend.started.begin()->second, 0);
    EXPECT_FLOAT_EQ(VolumeOf(music), 0);
}

TEST_F(SoundManagerTest, EffectsRemoveThemselvesWhenTheyEnd) {
    CreateManager();
    ObjectRef hurt = SoundManager::PlaySound3D("ball-hurt", 5, false, {3, 4});
    // An unknown clip still yields an object, so it must remove itself like a finished effect.
    ObjectRef missing = SoundManager::PlaySound("no-such-clip", false, false);
    ASSERT_TRUE(hurt);
    EXPECT_FLOAT_EQ(hurt->transform().position().x, 3);
    engine.RunFrames(2);
    EXPECT_FALSE(missing);  // a silent object, gone once found not playing
    EXPECT_TRUE(hurt);
    // Two frames plus 0.6 s exceed the clip's 0.5 s, so the effect has ended by now.
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(hurt);
}

TEST_F(SoundManagerTest, PersistentMuteSilencesLiveEffectsAndIsStored) {
    CreateManager();
    ObjectRef loop = SoundManager::PlaySound("click", true, false);
    SoundManager::MuteSound(true, true);
    EXPECT_FLOAT_EQ(VolumeOf(loop), 0);
    // The stored value is 1 for on and 0 for off in effect; the fallback of -1 tells a stored 0
    // from a missing key.
    EXPECT_EQ(Preferences::Store().GetInt(GameConstant::PLAYER_PREF_SOUND, -1), 0);
    ObjectRef later = SoundManager::PlaySound("click", true, false);
    EXPECT_FLOAT_EQ(VolumeOf(later), 0);  // still starts, at volume 0
    EXPECT_FALSE(SoundManager::IsSoundOn());
}

TEST_F(SoundManagerTest, TemporaryMuteRestoresTheStoredChoice) {
    CreateManager();
    SoundManager::MuteMusic(true, true);  // the player switched music off
    ObjectRef music = SoundManager::PlaySound("music-main", true, true);
    // With false as the second argument the mute is temporary. Lifting it goes back to the stored
    // choices, so music stays off while sound comes on again.
    SoundManager::MuteMusic(true, false);
    SoundManager::MuteSound(true, false);
    SoundManager::MuteMusic(false, false);
    SoundManager::MuteSound(false, false);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
    EXPECT_FLOAT_EQ(VolumeOf(music), 0);
}

TEST_F(SoundManagerTest, FirstStartHasBothSwitchesOnAndQuitSavesProgress) {
    CreateManager();
    EXPECT_TRUE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
    MainModel::currentSkin = 7;  // changed without a save
    // Quitting must write the model out, since the skin was set directly on the field and no
    // operation saved it.
    engine.Quit();
    EXPECT_EQ(Preferences::Store().GetInt(GameConstant::PLAYER_PREF_CURRENT_SKIN), 7);
}

}  // namespace
}  // namespace bopli
