#pragma once

#include "engine/core/Component.h"

namespace bopli {

class GameObject;
class SkeletonAnimation;
struct SkinItemView;

namespace ui {
class Button;
class Text;
}  // namespace ui

// One skin's card: a store item or a try-skin panel. It shows the buttons that fit the skin's
// state and redraws itself, from the progress model, whenever a skin event names its skin.
// Parts marked optional may be absent and are skipped.
class SkinCard : public Component {
public:
    SkeletonAnimation* m_ball = nullptr;  // optional: the ball wearing the skin
    GameObject* m_check = nullptr;        // optional: shown on the worn skin
    ui::Button* m_buttonSelect = nullptr;
    ui::Button* m_buttonTry = nullptr;
    ui::Button* m_buttnAds = nullptr;  // optional
    ui::Text* m_textAds = nullptr;     // optional

    void Awake() override;

    void OnclickTry();
    void OnclickAds();
    void OnclickSelect();

    // The skin of the entry shown; 0 before the first Init.
    virtual int skin() const = 0;

protected:
    // Draws the card again for the current progress.
    virtual void Redraw() = 0;
    // Shows and hides the parts every card has.
    void ShowCommon(const SkinItemView& view);
    // The advert amount label and the ball's skin.
    void Dress(int coinAds);

    static bool Owned(int skin);
    static bool Worn(int skin);

private:
    void OnUpdateStoreSkin(int skin);
    void OnChangeSkin(int oldSkin, int newSkin);
};

}  // namespace bopli
