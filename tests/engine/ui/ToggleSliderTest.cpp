/*
 * Checks a toggle and a slider through taps and direct calls: the state they hold, the events they
 * raise and the graphics that follow them. Both raise onValueChanged only on a real change, and
 * the slider compares values after clamping them to its range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace bopli {
namespace {

class ToggleTest : public test::UiFixture {
protected:
    ui::Canvas& canvas = NewCanvas();
    ui::Image& box = AddChild<ui::Image>(canvas, "music", {0.5f, 0.5f}, {}, {80, 80});
    ui::Toggle& toggle = box.gameObject().AddComponent<ui::Toggle>();
    ui::Image& check = AddChild<ui::Image>(box, "check", {0.5f, 0.5f}, {}, {60, 60});
    std::vector<bool> changes;

    void SetUp() override {
        toggle.graphic = &check;
        toggle.onValueChanged.Add([this](bool on) { changes.push_back(on); });
    }
};

TEST_F(ToggleTest, ClicksFlipItAndTheCheckMarkFollows) {
    EXPECT_TRUE(toggle.isOn());
    Tap({640, 360});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.enabled());
    Tap({640, 360});  // the check mark is off, and the box still takes the pointer
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, SettingItNotifiesOnlyOnChangeUnlessAskedNotTo) {
    // The toggle starts on, so this changes nothing and raises nothing. The silent call after it
    // still updates the check mark, which leaves a single event from the last switch back on.
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.enabled());
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    toggle.SetInteractable(false);
    Tap({640, 360});
    EXPECT_TRUE(toggle.isOn());
}

class SliderTest : public test::UiFixture {
protected:
    ui::Canvas& canvas = NewCanvas();
    ui::Image& bar = AddChild<ui::Image>(canvas, "bar", {0.5f, 0.5f}, {}, {400, 40});
    ui::Slider& slider = bar.gameObject().AddComponent<ui::Slider>();
    // The size is zero, so once the anchors are spread the fill covers exactly the span between
    // them.
    ui::Image& fill = AddChild<ui::Image>(bar, "fill", {0, 0}, {}, {0, 0});
};

TEST_F(SliderTest, ValuesAreClampedToTheRangeEitherWayRound) {
    struct Case {
        float min, max, set, value, normalized;
    };
    // The share is (value - min) / (max - min), which also works for a reversed range: (4 - 10) /
    // (2 - 10) = 0.75. With 10 to 2, setting 12 is held at 10, the start of the range. Equal ends
    // would divide by zero and give 0 instead.
    const Case cases[] = {
        {0, 1, 0.25f, 0.25f, 0.25f}, {0, 1, -3, 0, 0}, {0, 1, 7, 1, 1},
        {2, 10, 6, 6, 0.5f},         {2, 10, 1, 2, 0}, {10, 2, 12, 10, 0},
        {10, 2, 4, 4, 0.75f},        {5, 5, 9, 5, 0},  // an empty range shows nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.value);
        EXPECT_FLOAT_EQ(slider.normalizedValue(), c.normalized);
    }
}

TEST_F(SliderTest, RaisesOnlyWhenTheValueChanges) {
    std::vector<float> changes;
    slider.onValueChanged.Add([&](float v) { changes.push_back(v); });
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    // 2 is clamped to 1 and raises that; setting 1 next is then no change.
    slider.SetValue(2);
    slider.SetValue(1);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1}));
    // The listener refers to a local vector, while the slider belongs to the fixture and outlives
    // it, so it is removed before the vector goes.
    slider.onValueChanged.Clear();
}

TEST_F(SliderTest, TheFillCoversTheFilledShareAlongItsDirection) {
    using Direction = ui::Slider::Direction;
    struct Case {
        Direction direction;
        Rect fill;
    };
    // The bar spans x 440..840, y 340..380; the value stays a quarter of the range, and
    // setting it again refreshes the fill.
    const Case cases[] = {
        {Direction::LeftToRight, {440, 340, 100, 40}},
        {Direction::RightToLeft, {740, 340, 100, 40}},
        {Direction::BottomToTop, {440, 370, 400, 10}},
        {Direction::TopToBottom, {440, 340, 400, 10}},
    };
    slider.SetFillRect(&fill.rectTransform());
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.direction));
        // Spreads the fill over the whole bar again, so that a case does not inherit the anchors
        // left by the previous direction.
        fill.rectTransform().SetAnchors({0, 0}, {1, 1});
        // Changing the direction alone does not move the fill here; the SetValue after it does,
        // even though the value stays the same.
        slider.direction = c.direction;
        slider.SetValue(0.25f);
        // A quarter of the bar is 100 wide or 10 high. From the right it starts at 840 - 100 =
        // 740, and from the bottom at 380 - 10 = 370, as screen y runs down.
        const Rect r = fill.rectTransform().screenRect();
        EXPECT_NEAR(r.x, c.fill.x, 1e-3f);
        EXPECT_NEAR(r.y, c.fill.y, 1e-3f);
        EXPECT_NEAR(r.width, c.fill.width, 1e-3f);
        EXPECT_NEAR(r.height, c.fill.height, 1e-3f);
    }
}

}  // namespace
}  // namespace bopli
