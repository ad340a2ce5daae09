/*
 * Spreads the live children of the grid's object over fixed-size cells and turns pages by
 * activating some and deactivating the rest. LateUpdate derives columns, rows and page from the
 * current rect on each run, so resizing or adding children needs no extra call. The paging methods
 * just move m_page; the change shows at the next LateUpdate.
 */
#include "game/store/ItemGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bopli {

namespace {

std::vector<GameObject*> Cells(const GameObject& grid) {
    std::vector<GameObject*> cells;
    for (Transform* child : grid.transform().children()) {
        if (!child->gameObject().isDestroyed())
            cells.push_back(&child->gameObject());
    }
    return cells;
}

// n cells need n - 1 gaps, so one spacing is added to the length before dividing: 756 with cells
// of 180 and gaps of 12 gives 768 / 192 = 4. The minimum of 1 keeps later divisions by the column
// count valid.
int Fit(float length, float cell, float spacing) {
    return std::max(1, static_cast<int>(std::floor((length + spacing) / (cell + spacing))));
}

}  // namespace

int ItemGrid::pageCount() const {
    const int perPage = Columns() * RowsPerPage();
    const int count = std::max(static_cast<int>(Cells(gameObject()).size()), m_itemCount);
    // Rounds up: 17 items at 8 per page give (17 + 7) / 8 = 3. An empty grid still has one page.
    return std::max(1, (count + perPage - 1) / perPage);
}

void ItemGrid::NextPage() {
    m_page = std::min(m_page + 1, pageCount() - 1);
}

void ItemGrid::PreviousPage() {
    m_page = std::max(m_page - 1, 0);
}

void ItemGrid::LateUpdate() {
    const int columns = Columns();
    const int perPage = columns * RowsPerPage();
    const std::vector<GameObject*> cells = Cells(gameObject());
    // A larger rect or fewer items can leave m_page past the end.
    m_page = std::clamp(m_page, 0, pageCount() - 1);
    if (m_pageLabel)
        m_pageLabel->text = std::to_string(m_page + 1) + "/" + std::to_string(pageCount());
    const Rect area = ui::RectTransform::Of(gameObject()).rect();
    const float used = columns * m_cellSize.x + (columns - 1) * m_spacing.x;
    const float left = (area.width - used) / 2;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const int onPage = i - m_page * perPage;
        cells[i]->SetActive(onPage >= 0 && onPage < perPage);
        auto& rt = ui::RectTransform::Of(*cells[i]);
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
        rt.sizeDelta = m_cellSize;
        // Cells of earlier pages have a negative onPage; they are hidden, and the clamp parks them
        // in the first cell.
        const int column = std::max(onPage, 0) % columns;
        const int row = std::max(onPage, 0) / columns;
        rt.anchoredPosition = {left + column * (m_cellSize.x + m_spacing.x),
                               -row * (m_cellSize.y + m_spacing.y)};
    }
}

int ItemGrid::Columns() const {
    return Fit(ui::RectTransform::Of(gameObject()).rect().width, m_cellSize.x, m_spacing.x);
}

int ItemGrid::RowsPerPage() const {
    return Fit(ui::RectTransform::Of(gameObject()).rect().height, m_cellSize.y, m_spacing.y);
}

}  // namespace bopli
