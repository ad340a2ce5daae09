#pragma once

#include <vector>

#include "game/ui/Popup.h"

namespace bopli {

class UiBuilder;
namespace ui {
class Image;
}

// Asks for one to five stars. Half a second after the last tap, one to three stars close it;
// four or five turn to a page that sends the player to the game's store page.
class PopupRateUs : public Popup {
public:
    static constexpr int kStars = 5;
    static constexpr float kNextActionSeconds = 0.5f;

    GameObject* m_content1 = nullptr;  // the stars
    GameObject* m_content2 = nullptr;  // the store page
    std::vector<ui::Image*> m_stars;   // one star up to five

    void OnEnable() override;
    void OnDisable() override;

    // The star buttons, index 0 (one star) to 4.
    void StarOnclick(int index);
    // The store page's button: the app store's page of this app on Android, the game's page in
    // the browser on the desktop; then closes.
    void OkOnclick();

    void Init();
    void ActiveStar(int index);

private:
    Routine DelayNextAction(int index);

    RoutineId m_next = 0;
};

// The popup in the shared frame under `canvas`, hidden.
PopupRateUs& BuildPopupRateUs(UiBuilder& b, GameObject& canvas);

}  // namespace bopli
