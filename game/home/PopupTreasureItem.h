#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace bopli {

namespace ui {
class Image;
class Text;
}  // namespace ui

// One chest of the treasure popup: the closed lid "cover" and, under "fx", the prize's picture
// "icon" and figure "text", revealed when the lid has swung open.
class PopupTreasureItem : public Component {
public:
    static constexpr float kOpenSeconds = 0.5f;

    GameObject* m_cover = nullptr;
    GameObject* m_gift = nullptr;
    ui::Image* m_giftIcon = nullptr;
    ui::Text* m_text = nullptr;

    void OnDisable() override;

    // Finds the parts, closes the chest and, two frames on, lets the lid bob while it waits.
    void Init();
    // Shows `picture`, fitted to the chest, and "+quantity" (nothing for 0 or less) once the
    // lid is open.
    void Open(std::shared_ptr<const Sprite> picture, int quantity);

private:
    Routine PlayIdle();
    void OnOpened();

    Tween m_lid;
};

}  // namespace bopli
