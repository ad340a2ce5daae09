#pragma once

#include "engine/core/Component.h"

namespace bopli {

namespace ui {
class RectTransform;
}

// Keeps the skip-level button, on its object, clear of the home and of the play controls. The
// button sits at the bottom right, beside the jump button: on the controls' row where the row
// leaves room for it between the arrows and the jump button (landscape screens), otherwise
// just above the row (portrait screens), under the ground the ball and the home stand on.
// Only its height is set here; its slide in from the right edge moves it sideways.
class SkipButtonPlace : public Component {
public:
    static constexpr float kGap = 24;  // canvas units kept free around the button

    // Set by the HUD's builder. All three sit at the canvas's bottom corners, their pivots at
    // those corners: the arrows at the left, the jump button and the skip button at the right.
    ui::RectTransform* m_arrows = nullptr;  // the right arrow, the arrows' right end
    ui::RectTransform* m_jump = nullptr;

    void LateUpdate() override;
};

}  // namespace bopli
