/*
 * Keeps an on/off state and shows it by enabling graphic; setting the state it already has raises
 * no event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace bopli::ui {

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic)
        graphic->SetEnabled(m_isOn);
}

}  // namespace bopli::ui
