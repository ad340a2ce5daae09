/*
 * Recomputes a uniform scale from the parent's current width, so the rect follows a resized
 * screen.
 */
#include "game/ui/UiFitWidth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace bopli {

void UiFitWidth::Apply() {
    const auto* rect = gameObject().GetComponent<ui::RectTransform>();
    const Transform* parent = transform().parent();
    if (!rect || !parent || rect->sizeDelta.x <= 0)
        return;
    // A 500 wide rect in a 720 parent with margin 160 has 400 of room and scales to 0.8; negative
    // room gives 0.
    const float room = ui::RectTransform::FrameOf(parent->gameObject()).rect.width - 2 * m_margin;
    const float scale = std::clamp(room / rect->sizeDelta.x, 0.0f, 1.0f);
    transform().SetLocalScale({scale, scale, 1});
}

}  // namespace bopli
