#pragma once

#include "engine/ui/Selectable.h"

namespace bopli::ui {

// A control that raises onClick when a pointer pressed on it is released over it.
//   button.onClick.Add(this, &PausePanel::Resume);
class Button : public Selectable {
public:
    Event<> onClick;

protected:
    void OnClick() override { onClick.Raise(); }
};

}  // namespace bopli::ui
