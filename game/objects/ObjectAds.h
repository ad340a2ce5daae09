#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace bopli {

struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui

// A reward pickup behind a rewarded advert: hearts, level coins or the magnet. Each time the
// ball enters it, it asks for the advert; the reward is granted by the advert service, and the
// pickup then goes. Without a video it stays.
class ObjectAds : public Component {
public:
    enum class Type { Heart = 0, Coin = 1, Magnet = 2 };

    Type m_spriteType = Type::Heart;
    int m_quantity = 1;
    // Set by the prefab; the pictures per type come with the art.
    ui::Image* m_sprite = nullptr;
    ui::Text* m_text = nullptr;
    std::vector<std::shared_ptr<const Sprite>> m_sprites;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void UpdateText();
    void UpdateSprite();
};

}  // namespace bopli
