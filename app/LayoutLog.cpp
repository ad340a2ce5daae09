/*
 * Watches the user interface frame by frame and logs the button positions once the set of shown
 * buttons has held for a while. AfterFrame walks the canvases into a fresh Seen, compares its
 * shape with the one kept from earlier frames, and either restarts the wait or logs the line when
 * the wait is over.
 */
#include "app/LayoutLog.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace bopli {

namespace {

struct Seen {
    std::string shape;  // the frame's size and the buttons' names
    std::string line;   // with the rects
};

void AddButtons(const GameObject& object, Seen& seen) {
    // An inactive object ends the walk here, so its children are skipped too.
    if (!object.activeInHierarchy())
        return;
    const auto* button = object.GetComponent<ui::Button>();
    const auto* rect = object.GetComponent<ui::RectTransform>();
    if (button && rect && button->isActiveAndEnabled()) {
        const Rect r = rect->screenRect();
        seen.shape += ' ' + object.name();
        seen.line += fmt::format("; {} {} {} {} {}", object.name(), std::lround(r.x),
                                 std::lround(r.y), std::lround(r.width), std::lround(r.height));
    }
    for (const Transform* child : object.transform().children())
        AddButtons(child->gameObject(), seen);
}

}  // namespace

void LayoutLog::AfterFrame(Engine& engine) {
    const Vector2 frame = engine.System<RenderSystem>().screenSize();
    Seen seen;
    seen.shape = fmt::format("frame {}x{}", frame.x, frame.y);
    seen.line = seen.shape;
    for (const ui::Canvas* canvas : engine.System<ui::UiSystem>().canvases())
        AddButtons(canvas->gameObject(), seen);
    // The shape leaves out the rects, so a button that slides or grows does not restart the wait.
    // The first call also lands here, since m_shape starts empty.
    if (seen.shape != m_shape) {
        m_shape = std::move(seen.shape);
        m_since = Time::unscaledTime();
        m_logged = false;
        return;
    }
    // A shape first seen at 3.0 s is logged on the first frame at or after 3.5 s, with the rects
    // of that frame.
    if (!m_logged && Time::unscaledTime() - m_since >= kSettleSeconds) {
        Log::Info("layout: {}", seen.line);
        m_logged = true;
    }
}

}  // namespace bopli
