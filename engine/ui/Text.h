#pragma once

#include <string>

#include "engine/core/Component.h"

namespace bopli::ui {

// A line of text on the user interface.
class Text : public Component {
public:
    std::string text;
};

}  // namespace bopli::ui
