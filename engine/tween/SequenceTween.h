#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace bopli {

// A timeline of nested tweens and callbacks, played as one tween. The sequence owns what it
// holds; nested tweens start (and read their start values) when the timeline reaches them.
// Its ease, Linear by default, bends the timeline; loops replay the whole timeline (an
// incremental loop restarts it). Nothing can be added once the sequence has started.
class SequenceTween : public TweenCore {
public:
    SequenceTween();

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);  // at the start of the last one added
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void Prepend(std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void InsertCallback(double at, TweenCallback callback);
    void AppendCallback(TweenCallback callback) { InsertCallback(m_duration, std::move(callback)); }

    void VisitNested(const std::function<void(TweenCore&)>& visit) override;
    void Release() override;

protected:
    void Render(Cursor from, Cursor to, bool first, bool callbacks) override;
    void MarkKilled() override;

private:
    struct Item {
        double start;  // where the nested tween's timeline (after its delay) or the callback is
        std::shared_ptr<TweenCore> tween;
        TweenCallback callback;
    };

    bool CanEdit() const;
    bool Accepts(const TweenCore* tween) const;
    void Add(double at, std::shared_ptr<TweenCore> tween);
    void Shift(double seconds);
    double Timeline(Cursor cursor) const { return m_duration * EasedAt(cursor); }
    // Plays the timeline from `from` to `to` (in reverse item order when going back); false
    // when a callback interrupted the sequence.
    bool RenderTimeline(double from, double to, bool callbacks, uint32_t serial);

    std::vector<Item> m_items;
    double m_lastAt = 0;
};

}  // namespace bopli
