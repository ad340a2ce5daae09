/*
 * Gives level objects and their listeners one shared, process-wide set of events and static
 * operations, so neither side needs a pointer to the other. The events are static inline members:
 * every translation unit sees the same instances, and they outlive any single level. The static
 * operations share no instance state, so nothing has to be constructed before a call.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/core/BoostItem.h"
#include "game/core/TargetType.h"

namespace bopli {

// A forward declaration is enough because only pointers to a sprite pass through here; a listener
// that reads the sprite includes its full definition.
struct Sprite;

// Static event hub of a running level. Level objects report through its operations; the
// operation updates the level state in MainModel and raises the events listeners follow.
class GameController {
public:
    static inline Event<> levelLoadedEvent;
    static inline Event<> readyEvent;
    static inline Event<> readyPlayEvent;
    // Carries two coordinates although Finish takes a Vector3, so a listener cannot learn the
    // depth of the finish point from this event.
    static inline Event<Vector2> finishEvent;
    static inline Event<TargetType> updateTargetEvent;
    static inline Event<float> updateTargetYCameraEvent;
    static inline Event<> loadMapEvent;
    static inline Event<int> initUIEvent;
    static inline Event<int> updatePointEvent;
    static inline Event<float> updateHealthEvent;
    // The position is optional, so listeners must handle a raise without one. MainModel::savePoint
    // has the same type and is empty after MainModel::InitGameInfo.
    static inline Event<std::optional<Vector2>> loadSavePointEvent;
    static inline Event<> stopPlayerEvent;
    static inline Event<> resumePlayerEvent;
    static inline Event<std::string, bool> triggerEvent;
    static inline Event<int> keyPickupEvent;
    static inline Event<std::string, Vector2> keyActiveEvent;
    static inline Event<bool> ballHurtEvent;
    static inline Event<int> reviveEvent;
    static inline Event<float, float> zoomCameraEvent;
    static inline Event<> activeMagnetEvent;
    // Passes a raw pointer, which carries no ownership; a listener that keeps it past the raise
    // depends on the item's lifetime.
    static inline Event<BoostItem*> activeBoostItemEvent;
    static inline Event<BoostItem*> useBoostItemEvent;
    static inline Event<const Sprite*, bool> activeBossEvent;
    static inline Event<> shakeCameraEvent;
    static inline Event<bool> activeCoinEvent;
    static inline Event<bool> showSkipLevelEvent;
    static inline Event<int> updateTreasureKeyEvent;

    static void Init();
    static void LevelReady();
    static void Ready();
    static void ReadyPlay();
    static void UpdatePoint(int value);
    static void UpdateCoin(int value);
    static void UpdateTarget(TargetType type);
    static void UpdateKeyTreasure(int value);
    static void PickupKey(const std::string& key);
    static void ActiveKey(const std::string& key, Vector2 position);
    static void RemoveKey(const std::string& key);
    static void DoTrigger(const std::string& key, bool state);
    static void SavePoint(Vector2 position);
    static void UpdateHealth(int value);
    static void Finish(Vector3 finishPoint);
    static void StopPlayer();
    static void ResumePlayer();
    static void RestartLevel();
    static void Rivive();
    static void CompleteLevel();
    static void FailLevel();
    static void QuitLevel();
    static void UpdateTargetYCamera(float y);
    static void ZoomCamera(float ratio, float time);
    static void ShakeCamera();
    static void ActiveMagnet();
    static void ActiveBoostItem(BoostItem* item);
    static void UseBoostItem(BoostItem* item);
    static void ActiveBoss(const Sprite* avatar, bool activeItem);
    static void ActiveCoin(bool active);
    static void ShowSkipLevel(bool active);
};

}  // namespace bopli
