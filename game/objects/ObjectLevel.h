#pragma once

#include "engine/core/Component.h"

namespace bopli {

namespace ui {
class Text;
}

// The level-number label: "LEVEL " and the map level.
class ObjectLevel : public Component {
public:
    ui::Text* m_text = nullptr;  // set by the prefab

    void Start() override;
};

}  // namespace bopli
