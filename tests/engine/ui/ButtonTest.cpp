#include <gtest/gtest.h>

#include <utility>

#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace bopli {
namespace {

// Counts what a button raised.
struct Events {
    int enter = 0, exit = 0, down = 0, up = 0, click = 0;
    bool operator==(const Events&) const = default;

    void Watch(ui::Button& button) {
        button.onPointerEnter.Add([this] { ++enter; });
        button.onPointerExit.Add([this] { ++exit; });
        button.onPointerDown.Add([this] { ++down; });
        button.onPointerUp.Add([this] { ++up; });
        button.onClick.Add([this] { ++click; });
    }
};

std::ostream& operator<<(std::ostream& out, const Events& e) {
    return out << "enter " << e.enter << ", exit " << e.exit << ", down " << e.down << ", up "
               << e.up << ", click " << e.click;
}

// Two 100x100 buttons at the bottom left of a 1280x720 screen: left over x 20..120, right over
// x 140..240, both over y 600..700.
class ButtonTest : public test::UiFixture {
protected:
    ui::Button& NewButton(const char* name, float x, Events& events) {
        auto& image = AddChild<ui::Image>(canvas, name, {0, 0}, {x, 20}, {100, 100});
        auto& button = image.gameObject().AddComponent<ui::Button>();
        events.Watch(button);
        return button;
    }

    static constexpr Vector2 kOnLeft{70, 650};
    static constexpr Vector2 kOnRight{190, 650};
    static constexpr Vector2 kAway{700, 300};

    ui::Canvas& canvas = NewCanvas();
    Events leftEvents, rightEvents;
    ui::Button& left = NewButton("left", 20, leftEvents);
    ui::Button& right = NewButton("right", 140, rightEvents);
};

TEST_F(ButtonTest, ATapEntersPressesReleasesClicksAndExits) {
    Press(kOnLeft);
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .down = 1}));
    EXPECT_TRUE(left.isPointerOver());
    EXPECT_TRUE(left.isPressed());
    Press(kOnLeft + Vector2{10, 5});  // moving within it changes nothing
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .down = 1}));
    Release();
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .exit = 1, .down = 1, .up = 1, .click = 1}));
    EXPECT_FALSE(left.isPointerOver());
    EXPECT_FALSE(left.isPressed());
    EXPECT_EQ(rightEvents, Events{});
}

TEST_F(ButtonTest, APointerHoldsWhateverButtonItIsOver) {
    Press(kOnLeft);
    Press(kOnRight);  // slid across: the right button is held now
    EXPECT_FALSE(left.isPointerOver());
    EXPECT_TRUE(right.isPointerOver());
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .exit = 1, .down = 1}));
    EXPECT_EQ(rightEvents, (Events{.enter = 1}));
    Press(kAway);
    Release();
    // Released away from where it went down: an up for the left one, no click anywhere.
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .exit = 1, .down = 1, .up = 1}));
    EXPECT_EQ(rightEvents, (Events{.enter = 1, .exit = 1}));
}

TEST_F(ButtonTest, AButtonIsOverWhileAnyPointerIs) {
    Press(kOnLeft, 0);
    Press(kOnLeft, 1);
    fingers.SetMouse(kOnLeft, true);
    engine.RunFrames(1);
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .down = 3}));
    Release(0);
    fingers.SetMouse(kOnLeft, false);
    engine.RunFrames(1);
    EXPECT_TRUE(left.isPointerOver());
    EXPECT_EQ(leftEvents.exit, 0);
    Release(1);
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .exit = 1, .down = 3, .up = 3, .click = 3}));
}

TEST_F(ButtonTest, AMouseOnlyPointsWhileItsButtonIsHeld) {
    fingers.SetMouse(kOnLeft, false);
    engine.RunFrames(2);
    EXPECT_EQ(leftEvents, Events{});
    fingers.SetMouse(kOnLeft, true);
    engine.RunFrames(1);
    fingers.SetMouse(kOnLeft, false);
    engine.RunFrames(1);
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .exit = 1, .down = 1, .up = 1, .click = 1}));
}

TEST_F(ButtonTest, ATouchBeganAndEndedBetweenFramesStillClicks) {
    struct QuickTap : InputBackend {
        Vector2 at;
        bool pending = true;
        void Sample(InputState& state) override {
            if (!std::exchange(pending, false))
                return;
            state.TouchDown(5, at);
            state.TouchUp(5);
        }
    };
    input.SetBackend(std::make_unique<QuickTap>()).at = kOnRight;
    engine.RunFrames(2);
    EXPECT_EQ(rightEvents, (Events{.enter = 1, .exit = 1, .down = 1, .up = 1, .click = 1}));
}

TEST_F(ButtonTest, NotInteractableItIgnoresPointersAndLetsGoOfHeldOnes) {
    left.SetInteractable(false);
    Tap(kOnLeft);
    EXPECT_EQ(leftEvents, Events{});
    EXPECT_EQ(left.gameObject().GetComponent<ui::Image>()->tint(), left.disabledColor);

    // Made non-interactable while held: it lets go at once and then stays quiet.
    Press(kOnRight);
    EXPECT_EQ(right.gameObject().GetComponent<ui::Image>()->tint(), right.pressedColor);
    right.SetInteractable(false);
    EXPECT_EQ(rightEvents, (Events{.enter = 1, .exit = 1, .down = 1, .up = 1}));
    EXPECT_FALSE(right.isPointerOver());
    right.SetInteractable(true);
    Release();
    EXPECT_EQ(rightEvents, (Events{.enter = 1, .exit = 1, .down = 1, .up = 1}));
    EXPECT_EQ(right.gameObject().GetComponent<ui::Image>()->tint(), right.normalColor);
}

TEST_F(ButtonTest, AButtonHiddenWhileHeldExits) {
    Press(kOnLeft);
    left.gameObject().SetActive(false);
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .exit = 1, .down = 1, .up = 1}));
    Release();
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .exit = 1, .down = 1, .up = 1}));
    Tap(kOnLeft);  // hidden: nothing there to hit
    EXPECT_EQ(leftEvents.down, 1);
}

TEST_F(ButtonTest, AButtonDestroyedWhileHeldGoesQuietly) {
    Press(kOnLeft);
    GameObject::Destroy(&left.gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(leftEvents, (Events{.enter = 1, .down = 1}));
    Press(kOnRight);  // the pointer moves on to what is there now
    Release();
    EXPECT_EQ(rightEvents, (Events{.enter = 1, .exit = 1}));
}

TEST_F(ButtonTest, ChildrenPassTheirHitsToTheButtonUnlessTheyBlock) {
    // A label over the whole left button, and a see-through sheet over the right one.
    AddChild<ui::Text>(left, "label", {0.5f, 0.5f}, {}, {100, 100}).text = "Go";
    auto& sheet = AddChild<ui::Image>(canvas, "sheet", {0, 0}, {140, 20}, {100, 100});
    sheet.raycastTarget = false;
    Tap(kOnLeft);
    Tap(kOnRight);
    EXPECT_EQ(leftEvents.click, 1);
    EXPECT_EQ(rightEvents.click, 1);
    // A sheet that takes the pointer stops it, though nothing on it handles it.
    sheet.raycastTarget = true;
    Tap(kOnRight);
    EXPECT_EQ(rightEvents.click, 1);
    EXPECT_EQ(ui.Raycast(kOnRight), &sheet);
}

TEST_F(ButtonTest, TheTopMostCanvasTakesThePointer) {
    // A full-screen panel on a canvas enabled first but sorted above the buttons' canvas.
    ui::Canvas& popup = NewCanvas("popup");
    auto& panel = AddChild<ui::Image>(popup, "panel", {0, 0}, {}, {1280, 720});
    Events panelEvents;
    panel.gameObject().AddComponent<ui::Button>().onClick.Add([&] { ++panelEvents.click; });
    canvas.SetEnabled(false);
    canvas.SetEnabled(true);  // the buttons' canvas now draws later, over the popup...
    Tap(kOnLeft);
    EXPECT_EQ(leftEvents.click, 1);
    popup.SetSortingOrder(10);  // ...until the popup sorts above it
    Tap(kOnLeft);
    EXPECT_EQ(leftEvents.click, 1);
    EXPECT_EQ(panelEvents.click, 1);
}

TEST_F(ButtonTest, AMaskClipsWhatItsChildrenCanBeHitAt) {
    // A 60-wide window over the left part of a button that is 100 wide.
    auto& window = AddChild<ui::Image>(canvas, "window", {0, 0}, {300, 20}, {60, 100});
    window.gameObject().AddComponent<ui::Mask>();
    window.raycastTarget = false;
    Events inside;
    auto& image = AddChild<ui::Image>(window, "wide", {0, 0}, {}, {100, 100});
    image.gameObject().AddComponent<ui::Button>().onClick.Add([&] { ++inside.click; });
    Tap({330, 650});  // in the window
    Tap({380, 650});  // on the button, outside the window
    EXPECT_EQ(inside.click, 1);
    EXPECT_EQ(ui.Raycast({380, 650}), nullptr);
}

}  // namespace
}  // namespace bopli
