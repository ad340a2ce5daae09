#pragma once

#include <string>

#include "game/core/SoundManager.h"
#include "game/gameplay/HudTestSupport.h"
#include "game/home/HomeScene.h"
#include "game/home/MainScene.h"
#include "game/home/PopupManager.h"

namespace bopli::test {

// The real home scene under "Main" beside the level scene of HudTest, with the home's sounds.
class HomeTest : public HudTest {
protected:
    HomeTest() {
        engine.scenes().Register("Main", [this](Scene& scene) {
            ++homeBuilds;
            BuildHomeScene(scene);
        });
        for (const char* clip : {GameConstant::AUDIO_RAIN_COIN, GameConstant::AUDIO_EAT_COIN,
                                 GameConstant::AUDIO_VICTORY, GameConstant::AUDIO_GAMEOVER,
                                 GameConstant::AUDIO_MUSIC_HOME, GameConstant::AUDIO_EAT_ITEM,
                                 GameConstant::AUDIO_BONUS_HEART})
            SoundManager::s_api->m_clips.push_back(
                std::make_shared<AudioClip>(AudioClip{clip, 1000, nullptr}));
    }

    // Opens the home with a result (none: the player just started or left a level).
    void OpenHome(std::optional<LevelResult> result) {
        MainModel::levelResult = result;
        engine.scenes().LoadScene("Main");
        Frames(2);
        home = engine.activeScene().FindObjectOfType<MainScene>();
        popups = engine.activeScene().FindObjectOfType<PopupManager>();
        ASSERT_NE(home, nullptr);
    }
    // A completed level at a map level with coins collected; the model already holds the reward.
    static LevelResult Completed(int mapLevel, int coins, int oldCoin) {
        MainModel::totalCoin = oldCoin + coins * GameConstant::COIN_RATIO;
        return {true, mapLevel, mapLevel - 1, oldCoin, coins, 0};
    }

    GameObject* Complete(const char* name) { return Find(*home->m_objComplete, {name}); }
    static std::string Text(GameObject* object) {
        const auto* text = object ? object->GetComponent<ui::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }

    MainScene* home = nullptr;
    PopupManager* popups = nullptr;
};

}  // namespace bopli::test
