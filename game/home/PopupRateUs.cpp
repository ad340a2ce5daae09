/*
 * Runs the rating popup as two pages and one delayed decision. Each star tap recolours the row and
 * restarts a timer held in m_next; when it runs out, the last tapped index decides between closing
 * and the second page. Each showing starts again from the first page with dark stars.
 */
#include "game/home/PopupRateUs.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/core/MainController.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/home/PopupParts.h"

namespace bopli {

using PopupParts::SetShown;

namespace {

constexpr int kLastLowRating = 2;  // three stars

}  // namespace

void PopupRateUs::OnEnable() {
    Init();
}

void PopupRateUs::OnDisable() {
    // A decision still pending must not close or turn the page of a popup that is already hidden.
    StopRoutine(m_next);
}

void PopupRateUs::Init() {
    SetShown(m_content1, true);
    SetShown(m_content2, false);
    for (ui::Image* star : m_stars)
        star->color = Color::Black();
}

void PopupRateUs::StarOnclick(int index) {
    SoundManager::PlayClick();
    // ActiveStar starts a new timer without stopping the old one, so the stop has to come first;
    // otherwise an earlier tap would still act.
    StopRoutine(m_next);
    ActiveStar(index);
}

// Index 2 lights stars 0, 1 and 2 and darkens 3 and 4, so a lower second tap takes stars back.
void PopupRateUs::ActiveStar(int index) {
    for (int i = 0; i < static_cast<int>(m_stars.size()); ++i)
        m_stars[i]->color = i <= index ? Color::White() : Color::Black();
    m_next = StartRoutine(DelayNextAction(index));
}

Routine PopupRateUs::DelayNextAction(int index) {
    co_await WaitForSeconds{kNextActionSeconds};
    if (index <= kLastLowRating) {
        MainController::ClosePopup(PopupType::RateUs);
    } else {
        SetShown(m_content1, false);
        SetShown(m_content2, true);
    }
}

void PopupRateUs::OkOnclick() {
    SoundManager::PlayClick();
    Platform& platform = Engine::Current().System<Platform>();
    switch (platform.platform()) {
        case PlatformId::Android:
            platform.OpenURL("market://details?id=" + platform.applicationIdentifier());
            break;
        case PlatformId::Desktop:
            platform.OpenURL(Settings::Current().storePageAddress);
            break;
        case PlatformId::iOS:
            break;
    }
    MainController::ClosePopup(PopupType::RateUs);
}

}  // namespace bopli
