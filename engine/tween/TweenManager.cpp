/*
 * Owns the running tweens and steps the playing top-level ones once per update. Killing just marks
 * a tween; the entry stays in the list until the sweep at the end of Update, so indexes hold while
 * callbacks run. Tweens that became nested leave the list in the same sweep, and until then the
 * loops here skip them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace bopli {

TweenManager::TweenManager() {
    GameObject::freeingEvent.Add(this, &TweenManager::OnObjectFreeing);
}

TweenManager::~TweenManager() {
    GameObject::freeingEvent.Remove(this, &TweenManager::OnObjectFreeing);
    // Handles may outlive the manager; what they point to must not run any more.
    for (auto& tween : m_tweens) {
        tween->Drop();
        tween->Release();
    }
}

void TweenManager::Update(float dt) {
    const float unscaled = Time::unscaledDeltaTime();
    // By index: callbacks may add tweens (they wait for the next update) or kill any.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference is to the tween itself, which stays put when an Add from a callback
        // reallocates the list of pointers.
        TweenCore& tween = *m_tweens[i];
        if (tween.m_playing && !tween.m_killed && !tween.IsNested())
            tween.Step(tween.m_unscaled ? unscaled : dt);
    }
    // Callbacks are released here, not at the kill, because the tween may be killed from inside
    // one of them.
    std::erase_if(m_tweens, [](const std::shared_ptr<TweenCore>& tween) {
        if (tween->m_killed)
            tween->Release();
        return tween->m_killed || tween->IsNested();  // nested ones belong to their sequence
    });
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    m_tweens.push_back(tween);
    return Tween(std::move(tween));
}

// A matching top-level tween counts as one and its nested tweens are not visited. Otherwise
// matching nested ones are dropped without OnKill and counted singly, so a sequence with two
// matches adds 2.
template <typename Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // By index and by reference: kill callbacks may add tweens, moving the pointers.
        TweenCore& tween = *m_tweens[i];
        if (tween.m_killed || tween.IsNested())
            continue;
        if (match(tween)) {
            tween.Kill(complete);
            ++killed;
            continue;
        }
        tween.VisitNested([&](TweenCore& nested) {
            if (!nested.m_killed && match(nested)) {
                nested.Drop();
                ++killed;
            }
        });
    }
    return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
    return KillWhere([target](const TweenCore& t) { return t.Matches(target); }, complete);
}

// Tweens without an id are skipped, so an empty id kills nothing.
int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const TweenCore& t) { return !t.m_id.empty() && t.m_id == id; },
                     complete);
}

void TweenManager::KillAll(bool complete) {
    KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
    bool found = false;
    for (const auto& tween : m_tweens) {
        if (tween->m_killed || tween->IsNested())
            continue;
        found = tween->Matches(target);
        // The visit cannot be stopped early, so an earlier match has to be carried through it.
        tween->VisitNested([&](TweenCore& nested) {
            found = found || (!nested.m_killed && nested.Matches(target));
        });
        if (found)
            return true;
    }
    return false;
}

// Filters the list because killed and newly nested tweens remain in it until the next sweep.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(),
                      [](const auto& tween) { return !tween->m_killed && !tween->IsNested(); }));
}

// Compares the link, not the target. Entries are marked rather than erased, since an object may be
// freed by a callback while Update is walking the list.
void TweenManager::OnObjectFreeing(GameObject& object) {
    const std::function<void(TweenCore&)> dropLinked = [&object](TweenCore& tween) {
        if (tween.m_link == &object)
            tween.Drop();
    };
    for (const auto& tween : m_tweens) {
        if (tween->m_killed || tween->IsNested())
            continue;
        dropLinked(*tween);
        if (!tween->m_killed)
            tween->VisitNested(dropLinked);
    }
}

}  // namespace bopli
