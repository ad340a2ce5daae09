#include "engine/ui/FocusNavigator.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace bopli::ui {

namespace {

// The ring around the focused control, drawn over it as its last child.
class FocusRing : public Graphic {
public:
    void Populate(DrawList& list, const Rect& rect) override {
        // Half the shorter side rounds the ends fully, so the ring is a pill, or a circle on a
        // square control.
        const float radius = std::min(rect.width, rect.height) / 2;
        list.StrokeRoundedRect(rect, radius, FocusNavigator::kRingWidth, drawColor());
    }
};

Vector2 CentreOf(const Selectable& selectable) {
    const Rect r = RectTransform::Of(selectable.gameObject()).screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void Collect(const GameObject& object, std::vector<Selectable*>& out) {
    if (!object.activeInHierarchy() || object.isDestroyed())
        return;  // one going at the end of the frame takes no focus, nor the ring with it
    for (Selectable* selectable : object.GetComponents<Selectable>()) {
        if (selectable->enabled() && selectable->interactable() && selectable->navigable)
            out.push_back(selectable);
    }
    for (const Transform* child : object.transform().children()) {
        // Controls under a navigator of their own are that one's.
        if (!child->gameObject().GetComponent<FocusNavigator>())
            Collect(child->gameObject(), out);
    }
}

}  // namespace

void FocusNavigator::Awake() {
    Ring();
}

GameObject& FocusNavigator::Ring() {
    if (GameObject* ring = m_ring.get())
        return *ring;
    // Made again when it went with the control it was on.
    GameObject& ring = gameObject().scene().CreateObject("focus", &gameObject());
    auto& rt = RectTransform::Of(ring);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsets({-kRingMargin, -kRingMargin}, {kRingMargin, kRingMargin});
    auto& graphic = ring.AddComponent<FocusRing>();
    graphic.color = Color::Hex(0xFFD54A);
    graphic.raycastTarget = false;
    ring.SetActive(false);
    m_ring = &ring;
    return ring;
}

void FocusNavigator::OnEnable() {
    // A focus given while it was hidden stays; otherwise the first control is found on the
    // first frame shown, once the controls are laid out.
    s_activeFrame = m_shownFrame = Time::frameCount();
    std::erase(s_shown, this);
    s_shown.push_back(this);
}

// The smallest x + y counts as nearest the top left: a centre at (100, 50) scores 150 and beats
// (40, 200) with 240. Without any controls the focus is cleared.
void FocusNavigator::FocusFirst() {
    Selectable* first = nullptr;
    float firstKey = 0;
    for (Selectable* control : Controls()) {
        const Vector2 c = CentreOf(*control);
        if (!first || c.x + c.y < firstKey) {
            first = control;
            firstKey = c.x + c.y;
        }
    }
    Focus(first);
}

void FocusNavigator::OnDisable() {
    s_activeFrame = Time::frameCount();
    const bool wasOnTop = onTop();
    std::erase(s_shown, this);
    if (wasOnTop && !s_shown.empty())
        s_shown.back()->m_shownFrame = Time::frameCount();
    m_focused = nullptr;  // shown again, it starts afresh
    if (GameObject* ring = m_ring.get())
        ring->SetActive(false);
}

bool FocusNavigator::onTop() const {
    return !s_shown.empty() && s_shown.back() == this;
}

bool FocusNavigator::ActiveThisFrame() {
    return s_activeFrame == Time::frameCount();
}

// Looked up from the object reference on each call; null when there is no object or it has no
// Selectable.
Selectable* FocusNavigator::focused() const {
    GameObject* object = m_focused.get();
    return object ? object->GetComponent<Selectable>() : nullptr;
}

void FocusNavigator::Focus(Selectable* selectable) {
    m_focused = selectable ? &selectable->gameObject() : nullptr;
    GameObject& ring = Ring();
    // Around what the control shows: its target graphic when it has one (a small disc in a
    // large touch area), else the control itself.
    Transform* around = &transform();
    if (selectable)
        around = selectable->targetGraphic ? &selectable->targetGraphic->transform()
                                           : &selectable->transform();
    ring.transform().SetParent(around, false);
    ShowRing();
}

void FocusNavigator::ShowRing() {
    if (GameObject* ring = m_ring.get())
        ring->SetActive(m_focused.get() != nullptr && onTop());
}

std::vector<Selectable*> FocusNavigator::Controls() const {
    std::vector<Selectable*> controls;
    Collect(gameObject(), controls);
    return controls;
}

void FocusNavigator::Move(Vector2 direction) {
    Selectable* current = focused();
    if (!current)
        return;
    // The nearest control ahead, straying sideways counting double.
    const Vector2 from = CentreOf(*current);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* control : Controls()) {
        const Vector2 d = CentreOf(*control) - from;
        const float ahead = Vector2::Dot(d, direction);
        // Controls level with or behind the current one are no candidates; the margin of one pixel
        // absorbs small differences in alignment.
        if (control == current || ahead <= 1)
            continue;
        // The cross product with a unit direction is the sideways distance. Moving right, a
        // control at (100, 0) scores 100 and one at (60, 30) scores 60 + 2 * 30 = 120, so the
        // farther but straighter one wins.
        const float aside = std::fabs(d.x * direction.y - d.y * direction.x);
        if (const float score = ahead + 2 * aside; score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    if (best)
        Focus(best);
}

void FocusNavigator::Update() {
    ShowRing();
    if (!onTop())
        return;
    s_activeFrame = Time::frameCount();
    const Selectable* current = focused();
    if (!current || !current->gameObject().activeInHierarchy() || !current->interactable() ||
        !current->navigable)
        FocusFirst();
    if (m_shownFrame == Time::frameCount())
        return;  // the press that showed the panel, or closed the one above, is not for it
    const Input& input = Engine::Current().System<Input>();
    auto pressed = [&input](Key key, PadButton button) {
        return input.GetKeyDown(key) || input.GetButtonDown(button);
    };
    // Screen directions: y points down.
    if (pressed(Key::Left, PadButton::Left))
        Move({-1, 0});
    if (pressed(Key::Right, PadButton::Right))
        Move({1, 0});
    if (pressed(Key::Up, PadButton::Up))
        Move({0, -1});
    if (pressed(Key::Down, PadButton::Down))
        Move({0, 1});
    // A Return that ends the typing in a text field presses nothing else.
    const bool enter = input.GetKeyDown(Key::Enter) && !InputField::TakesKeysThisFrame();
    if (enter || input.GetButtonDown(PadButton::South) ||
        (spacePresses && input.GetKeyDown(Key::Space))) {
        if (Selectable* control = focused())
            control->Submit();
    }
    if (pressed(Key::Escape, PadButton::East) && onBack)
        onBack();
}

}  // namespace bopli::ui
