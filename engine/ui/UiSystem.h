#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/PointerHandler.h"

namespace bopli {
struct Touch;
}

namespace bopli::ui {

class Canvas;
class Graphic;
class Selectable;

// The interface's share of each frame: right after input is sampled, lays out the enabled
// canvases and routes every pointer (the touches, and the mouse while held) to the top-most
// raycast target under it, topmost canvas first. Events go to the pointer handlers of the
// target's nearest object that has any: enter and exit as the pointer moves between objects,
// down on the object it starts on, and on lifting up there, then a click if it is still over
// that object, then exit. A pointer going down selects the selectable there, or none.
// Canvases draw themselves as screen-space renderers.
class UiSystem : public EngineSystem {
public:
    int Order() const override { return -50; }  // after Input
    void BeginFrame() override;

    // The top-most raycast target under a pixel, laid out now; null over no interface.
    Graphic* Raycast(Vector2 pixel);
    // The centre, in output pixels, of the first shown object of that name under an enabled
    // canvas (topmost canvas first), or none.
    std::optional<Vector2> FindShown(std::string_view name) const;
    // The canvases in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return m_canvases; }

    Selectable* selected() const { return m_selected; }
    // Deselects the previous selection, if another; null selects nothing.
    void Select(Selectable* selectable);

private:
    friend class Canvas;

    struct Pointer {
        ObjectRef over;
        ObjectRef pressed;
        Vector2 position;
    };

    void Add(Canvas& canvas) { m_canvases.push_back(&canvas); }
    void Remove(Canvas& canvas);
    void LayOut();
    Graphic* RaycastLaidOut(Vector2 pixel) const;
    void Route(const Touch& touch);
    void Lift(Pointer& pointer, GameObject* target, const PointerEvent& event);
    void MoveOver(Pointer& pointer, GameObject* target, const PointerEvent& event);
    void SelectAt(GameObject* target);

    std::vector<Canvas*> m_canvases;
    std::vector<Canvas*> m_topFirst;
    std::map<int, Pointer> m_pointers;
    Selectable* m_selected = nullptr;
};

}  // namespace bopli::ui
