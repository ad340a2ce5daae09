/*
 * Drags a pointer over a viewport and checks that the content's anchored y follows it, held
 * between 0 and the content's overflow.
 */
#include <gtest/gtest.h>

#include "engine/ui/DragScroll.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace bopli {
namespace {

// A 200-unit viewport in the middle of the screen over 500 units of content.
class DragScrollTest : public test::UiFixture {
protected:
    ui::Canvas& canvas = NewCanvas();
    ui::Image& viewport = AddChild<ui::Image>(canvas, "viewport", {0.5f, 0.5f}, {}, {300, 200});
    ui::Image& content = AddChild<ui::Image>(viewport, "content", {0.5f, 1}, {}, {300, 500});
    ui::DragScroll& scroll = viewport.gameObject().AddComponent<ui::DragScroll>();

    void SetUp() override { scroll.content = &ui::RectTransform::Of(content.gameObject()); }
    float offset() const { return scroll.content->anchoredPosition.y; }
    // The second press moves the pointer already held rather than starting a new one, which makes
    // this a drag.
    void Drag(float fromY, float toY) {
        Press({640, fromY});
        Press({640, toY});
        Release();
    }
};

TEST_F(DragScrollTest, DraggingUpShowsLaterContentWithinItsHeight) {
    Drag(400, 340);  // 60 pixels up the screen
    EXPECT_NEAR(offset(), 60, 1);
    Drag(400, 500);
    EXPECT_NEAR(offset(), 0, 1e-3) << "not above the top";
    // The drag asks for 460 units from the viewport's lower edge, but only 500 - 200 = 300 of
    // content lie outside the view.
    Drag(460, 0);
    EXPECT_NEAR(offset(), 300, 1e-3) << "no further than the content's overflow";
}

}  // namespace
}  // namespace bopli
