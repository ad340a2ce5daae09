#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace bopli {

class GameObject;

// Runs the tweens: each frame, after the routines, every playing tween advances by the scaled
// frame time (unscaled for those that ask). Tweens created during the update start on the
// next one; killed tweens are dropped after it. A tween whose linked object is freed dies
// silently. Fetch it with Engine::Current().System<TweenManager>().
class TweenManager : public EngineSystem {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager() override;

    void Update(float dt) override;

    // Takes a new tween in; it plays from the next update.
    Tween Add(std::shared_ptr<TweenCore> tween);

    // Kills the tweens whose target or linked object is `target` (also inside sequences, where
    // they just stop); returns how many. complete: top-level ones jump to their end first.
    int Kill(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    std::size_t ActiveCount() const;  // live top-level tweens and sequences

private:
    template <typename Match>
    int KillWhere(Match match, bool complete);
    void OnObjectFreeing(GameObject& object);

    std::vector<std::shared_ptr<TweenCore>> m_tweens;
};

}  // namespace bopli
