/*
 * Recomputes the skip button's height after each frame's updates, so it follows changes of the
 * canvas width.
 */
#include "game/gameplay/SkipButtonPlace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace bopli {

void SkipButtonPlace::LateUpdate() {
    auto* button = gameObject().GetComponent<ui::RectTransform>();
    const Transform* parent = transform().parent();
    if (!button || !parent || !m_arrows || !m_jump)
        return;
    const float width = ui::RectTransform::FrameOf(parent->gameObject()).rect.width;
    // Shown, the button ends kGap before the jump button (the builder places it so).
    const float arrowsRight = m_arrows->anchoredPosition.x + m_arrows->sizeDelta.x;
    // The jump button's x counts from the right edge, so the width is added to measure from the
    // left, as for the arrows.
    const float jumpLeft = width + m_jump->anchoredPosition.x - m_jump->sizeDelta.x;
    // With arrowsRight 400 and jumpLeft 1680 the room is 1232, and a button 300 wide fits the row;
    // with jumpLeft 460 it is 12, and the button goes above.
    const float room = jumpLeft - arrowsRight - 2 * kGap;
    const float rowMiddle = m_arrows->anchoredPosition.y + m_arrows->sizeDelta.y / 2;
    const float rowTop = std::max(m_arrows->anchoredPosition.y + m_arrows->sizeDelta.y,
                                  m_jump->anchoredPosition.y + m_jump->sizeDelta.y);
    button->anchoredPosition.y =
        room >= button->sizeDelta.x ? rowMiddle - button->sizeDelta.y / 2 : rowTop + kGap;
}

}  // namespace bopli
