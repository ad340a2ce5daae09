#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace bopli {

namespace ui {
class Text;
}

// The level-number label: "LEVEL " and the map level.
class ObjectLevel : public Component {
public:
    // Shown in place of the map level: a level played by itself, whose order is that level
    // alone, shows its place in the default order. None in the game.
    static inline std::optional<int> shownNumber;

    ui::Text* m_text = nullptr;  // set by the prefab

    void Start() override;
};

}  // namespace bopli
