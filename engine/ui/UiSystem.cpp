/*
 * Turns touches into pointer events on objects and keeps track of the selected control. Each frame
 * BeginFrame lays out the canvases, then Route finds the object under each touch, moves the
 * pointer onto it and handles its going down or lifting. The per-pointer record in m_pointers
 * remembers the object under the pointer and the one it went down on, which pairs enter with exit
 * and down with up. Raycasts depend on the order and layout left by LayOut, so that has to run
 * first.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace bopli::ui {

namespace {

// Disabled handlers don't count, so an object with nothing else passes the event on to its
// parents.
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled())
            return true;
    }
    return false;
}

// The nearest object from the hit graphic's up to its canvas that takes pointer events.
GameObject* HandlerObject(const Graphic* hit) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        GameObject& object = t->gameObject();
        if (HasHandler(object))
            return &object;
        // Checked after the handlers, so a handler on the canvas object itself still gets events,
        // but nothing above it does.
        if (object.GetComponent<Canvas>())
            break;
    }
    return nullptr;
}

// The handlers are gathered first: a handler may enable or add others.
void Send(GameObject* target, void (PointerHandler::*handler)(const PointerEvent&),
          const PointerEvent& event) {
    if (!target)
        return;
    std::vector<PointerHandler*> handlers;
    for (const auto& component : target->components()) {
        auto* h = dynamic_cast<PointerHandler*>(component.get());
        if (h && component->isActiveAndEnabled())
            handlers.push_back(h);
    }
    for (PointerHandler* h : handlers)
        (h->*handler)(event);
}

}  // namespace

void UiSystem::Remove(Canvas& canvas) {
    std::erase(m_canvases, &canvas);
}

void UiSystem::LayOut() {
    // Top-most first: higher sorting first, and of equal ones the later enabled, which draws
    // over the earlier.
    m_topFirst.assign(m_canvases.rbegin(), m_canvases.rend());
    // The sort must be stable to keep the reversed order among equals. If A was enabled before B
    // with equal sorting, the list starts as B, A and stays so; a C with a higher order moves
    // ahead of both.
    std::stable_sort(m_topFirst.begin(), m_topFirst.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayer() != b->sortingLayer())
            return a->sortingLayer() > b->sortingLayer();
        return a->sortingOrder() > b->sortingOrder();
    });
    if (m_topFirst.empty())
        return;
    const Vector2 screen = Canvas::ScreenSize();
    for (Canvas* canvas : m_topFirst)
        canvas->Layout(screen);
}

Graphic* UiSystem::RaycastLaidOut(Vector2 pixel) const {
    for (const Canvas* canvas : m_topFirst) {
        if (Graphic* hit = canvas->Raycast(pixel))
            return hit;
    }
    return nullptr;
}

Graphic* UiSystem::Raycast(Vector2 pixel) {
    LayOut();
    return RaycastLaidOut(pixel);
}

void UiSystem::BeginFrame() {
    const Input* input = Engine::Current().FindSystem<Input>();
    // Without input there may still be pointers to lift, so the early return needs both to be
    // missing.
    if (!input && m_pointers.empty())
        return;
    LayOut();
    std::vector<int> held;
    if (input) {
        for (const Touch& touch : input->touches()) {
            Route(touch);
            if (touch.phase != TouchPhase::Ended)
                held.push_back(touch.id);
        }
    }
    // Pointers gone without ending (another input backend): lifted where they were.
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        if (std::ranges::find(held, it->first) != held.end()) {
            ++it;
            continue;
        }
        // With no target there is an up and an exit but no click: a pointer that vanished did not
        // choose anything.
        Lift(it->second, nullptr, {it->first, it->second.position});
        it = m_pointers.erase(it);
    }
}

void UiSystem::Route(const Touch& touch) {
    const PointerEvent event{touch.id, touch.position};
    GameObject* target = HandlerObject(RaycastLaidOut(touch.position));
    // A pointer not seen before went down, even when it also ended since the last frame.
    auto [it, down] = m_pointers.try_emplace(touch.id);
    Pointer& pointer = it->second;
    pointer.position = touch.position;
    // Enter comes before down, so a control already counts the pointer as over it when the press
    // arrives.
    MoveOver(pointer, target, event);
    if (down) {
        pointer.pressed = target;
        Send(target, &PointerHandler::OnPointerDown, event);
        SelectAt(target);
    }
    // Not an alternative to the branch above: a tap that began and ended within one frame gets
    // enter, down, up, click and exit in this one call.
    if (touch.phase == TouchPhase::Ended) {
        Lift(pointer, target, event);
        m_pointers.erase(it);
    }
}

// The up goes to the object that was pressed, even if the pointer has since slid elsewhere; the
// click needs both to be the same. Exit comes last, so the control is still held during the up and
// the click.
void UiSystem::Lift(Pointer& pointer, GameObject* target, const PointerEvent& event) {
    GameObject* pressed = pointer.pressed.get();
    Send(pressed, &PointerHandler::OnPointerUp, event);
    if (pressed && pressed == target)
        Send(target, &PointerHandler::OnPointerClick, event);
    MoveOver(pointer, nullptr, event);
}

void UiSystem::MoveOver(Pointer& pointer, GameObject* target, const PointerEvent& event) {
    GameObject* over = pointer.over.get();
    if (over == target)
        return;
    // Recorded before the handlers run, so the pointer's state is already current while they do.
    pointer.over = target;
    Send(over, &PointerHandler::OnPointerExit, event);
    Send(target, &PointerHandler::OnPointerEnter, event);
}

// A press on empty space, on a handler without a Selectable, or on a control that is disabled or
// non-interactable selects null, which ends the current selection.
void UiSystem::SelectAt(GameObject* target) {
    Selectable* selectable = target ? target->GetComponent<Selectable>() : nullptr;
    if (selectable && (!selectable->isActiveAndEnabled() || !selectable->interactable()))
        selectable = nullptr;
    Select(selectable);
}

void UiSystem::Select(Selectable* selectable) {
    if (selectable == m_selected)
        return;
    Selectable* previous = m_selected;
    // Changed before the callbacks, so selected() already names the new control while the previous
    // one is being deselected.
    m_selected = selectable;
    if (previous)
        previous->OnDeselect();
    if (selectable)
        selectable->OnSelect();
}

namespace {

// Depth first, a parent before its children. An inactive object hides its whole subtree, while one
// with the right name but no RectTransform is passed over and its children are still searched.
const GameObject* FindShownIn(const GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy())
        return nullptr;
    if (object.name() == name && object.GetComponent<RectTransform>())
        return &object;
    for (const Transform* child : object.transform().children()) {
        if (const GameObject* found = FindShownIn(child->gameObject(), name))
            return found;
    }
    return nullptr;
}

}  // namespace

std::optional<Vector2> UiSystem::FindShown(std::string_view name) const {
    std::vector<Canvas*> topFirst = m_canvases;
    std::stable_sort(topFirst.begin(), topFirst.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() > b->sortingOrder();
    });
    for (const Canvas* canvas : topFirst) {
        if (const GameObject* found = FindShownIn(canvas->gameObject(), name)) {
            const Rect r = found->GetComponent<RectTransform>()->screenRect();
            // The centre of the screen bounds: a rect at {100, 40} of size 60 by 20 gives {130,
            // 50}.
            return Vector2{r.x + r.width / 2, r.y + r.height / 2};
        }
    }
    return std::nullopt;
}

}  // namespace bopli::ui
