/*
 * Animates one chest from closed to open. Init looks up the parts by name, resets them to the
 * closed state and starts a routine that makes the lid bob; Open fills in the prize, then squashes
 * the lid flat and ends in OnOpened, which swaps lid for prize and plays the sound. The bob and
 * the opening share the single tween m_lid, so each new use of the lid kills the previous tween
 * first. Init has to run before Open, which relies on the parts it found.
 */
#include "game/home/PopupTreasureItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/SoundManager.h"

namespace bopli {

namespace {

constexpr float kBobScale = 1.06f;
constexpr float kBobSeconds = 0.6f;

// Returns null for a null object as well as for a missing child, so lookups can be chained and a
// chest lacking a part still works.
GameObject* ChildOf(GameObject* object, const char* name) {
    Transform* child = object ? object->transform().Find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

template <typename T>
T* PartOf(GameObject* object, const char* name) {
    GameObject* child = ChildOf(object, name);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void PopupTreasureItem::OnDisable() {
    m_lid.Kill();
}

void PopupTreasureItem::Init() {
    m_cover = ChildOf(&gameObject(), "cover");
    m_gift = ChildOf(&gameObject(), "fx");
    m_giftIcon = PartOf<ui::Image>(m_gift, "icon");
    m_text = PartOf<ui::Text>(m_gift, "text");
    // Killed before the scale is reset, as a running tween would go on overwriting it.
    m_lid.Kill();
    if (m_cover) {
        m_cover->SetActive(true);
        m_cover->transform().SetLocalScale({1, 1, 1});
    }
    if (m_gift)
        m_gift->SetActive(false);
    StartRoutine(PlayIdle());
}

Routine PopupTreasureItem::PlayIdle() {
    co_await NextFrame{};
    co_await NextFrame{};
    // Open may have started its own tween during the two frames of waiting, and the bob must not
    // replace it.
    if (m_cover && !m_lid)
        m_lid = Tweens::Scale(m_cover->transform(), kBobScale, kBobSeconds)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(-1, LoopType::Yoyo);
}

void PopupTreasureItem::Open(std::shared_ptr<const Sprite> picture, int quantity) {
    if (m_giftIcon) {
        m_giftIcon->sprite = std::move(picture);
        m_giftIcon->preserveAspect = true;  // fitted to the chest
    }
    if (m_text)
        m_text->text = quantity > 0 ? "+" + std::to_string(quantity) : "";
    // The bob loops without end and drives the same scale as the opening, so it has to stop here.
    m_lid.Kill();
    // Without a lid there is no tween to complete, so the prize is revealed directly.
    if (!m_cover) {
        OnOpened();
        return;
    }
    m_lid = Tweens::Scale(m_cover->transform(), Vector3{1.2f, 0, 1}, kOpenSeconds)
                .SetEase(Ease::InBack)
                .OnComplete([this] { OnOpened(); });
}

void PopupTreasureItem::OnOpened() {
    if (m_cover)
        m_cover->SetActive(false);
    if (m_gift)
        m_gift->SetActive(true);
    SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN, false, false);
}

}  // namespace bopli
