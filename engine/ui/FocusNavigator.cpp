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
        const float radius = std::min(rect.width, rect.height) / 2;
        list.StrokeRoundedRect(rect, radius, FocusNavigator::kRingWidth, drawColor());
    }
};

Vector2 CentreOf(const Selectable& selectable) {
    const Rect r = RectTransform::Of(selectable.gameObject()).screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void Collect(const GameObject& object, std::vector<Selectable*>& out) {
    if (!object.activeInHierarchy())
        return;
    for (Selectable* selectable : object.GetComponents<Selectable>()) {
        if (selectable->enabled() && selectable->interactable())
            out.push_back(selectable);
    }
    for (const Transform* child : object.transform().children())
        Collect(child->gameObject(), out);
}

}  // namespace

void FocusNavigator::Awake() {
    GameObject& ring = gameObject().scene().CreateObject("focus", &gameObject());
    auto& rt = RectTransform::Of(ring);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsets({-kRingMargin, -kRingMargin}, {kRingMargin, kRingMargin});
    auto& graphic = ring.AddComponent<FocusRing>();
    graphic.color = Color::Hex(0xFFD54A);
    graphic.raycastTarget = false;
    ring.SetActive(false);
    m_ring = &ring;
}

void FocusNavigator::OnEnable() {
    s_activeFrame = m_shownFrame = Time::frameCount();
    Focus(nullptr);  // found on the first frame shown, once the controls are laid out
}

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
}

bool FocusNavigator::ActiveThisFrame() {
    return s_activeFrame == Time::frameCount();
}

Selectable* FocusNavigator::focused() const {
    GameObject* object = m_focused.get();
    return object ? object->GetComponent<Selectable>() : nullptr;
}

void FocusNavigator::Focus(Selectable* selectable) {
    m_focused = selectable ? &selectable->gameObject() : nullptr;
    GameObject* ring = m_ring.get();
    if (!ring)
        return;
    ring->transform().SetParent(selectable ? &selectable->transform() : &transform(), false);
    ring->SetActive(selectable != nullptr);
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
        if (control == current || ahead <= 1)
            continue;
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
    s_activeFrame = Time::frameCount();
    const Selectable* current = focused();
    if (!current || !current->gameObject().activeInHierarchy() || !current->interactable())
        FocusFirst();
    if (m_shownFrame == Time::frameCount())
        return;  // the press that showed the panel is not for it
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
    if (enter || input.GetButtonDown(PadButton::South)) {
        if (Selectable* control = focused())
            control->Submit();
    }
    if (pressed(Key::Escape, PadButton::East) && onBack)
        onBack();
}

}  // namespace bopli::ui
