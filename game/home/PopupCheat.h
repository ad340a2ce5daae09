#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"

namespace bopli {

namespace ui {
class InputField;
}

// The hidden level-jump popup: a whole number n typed in makes n the map level and reloads
// the scene. Anything else, and negative numbers, do nothing.
class PopupCheat : public Component {
public:
    ui::InputField* m_input = nullptr;

    void OkOnclick();
    void CloseOnlick();

    // The map level typed: a whole number of at least 0, blanks around it and a sign allowed.
    static std::optional<int> ParseMapLevel(std::string_view text);
};

}  // namespace bopli
