#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bopli {

namespace ui {
class Text;
}

// Lays the children of its object out in rows of cells from the top left of its rect, as
// many columns as fit, and shows one page of rows at a time: children on other pages are
// hidden. Children being destroyed take no cell. While items are still being added the pages
// count the items to come (m_itemCount), so the page label does not grow as they arrive.
class ItemGrid : public Component {
public:
    Vector2 m_cellSize{180, 210};
    Vector2 m_spacing{12, 12};
    ui::Text* m_pageLabel = nullptr;  // optional: "page/pages"
    int m_itemCount = 0;              // the items the grid is to hold, when known

    int page() const { return m_page; }
    int pageCount() const;
    void NextPage();
    void PreviousPage();
    void FirstPage() { m_page = 0; }

    void LateUpdate() override;

private:
    int Columns() const;
    int RowsPerPage() const;

    int m_page = 0;
};

}  // namespace bopli
