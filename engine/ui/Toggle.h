#pragma once

#include "engine/ui/Selectable.h"

namespace bopli::ui {

class Graphic;

// An on/off control: a click flips it. Its graphic (a check mark) is enabled while on.
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;

    bool isOn() const { return m_isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Event<bool> onValueChanged;

    void OnEnable() override;

protected:
    void OnClick() override { SetIsOn(!m_isOn); }

private:
    void ShowGraphic();

    bool m_isOn = true;
};

}  // namespace bopli::ui
