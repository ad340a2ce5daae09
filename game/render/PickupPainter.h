#pragma once

#include <functional>

#include "engine/render/ShapeRenderer.h"

namespace bopli {

enum class PickupKind { Heart, CoinBag, Magnet, SkinToken };

// A reward pickup floating in a soap bubble: a heart, a bag of coins, a magnet or a skin
// token (a little ball in the skin's look), with a small "AD" badge when an advert grants it.
// The kind is the one the kind source gives, else the skeleton's skin name ("heart", "coin",
// "magnet", or a skin number for a token), else m_kind.
class PickupPainter : public ShapeRenderer {
public:
    static constexpr float kRadius = 0.52f;

    PickupPainter(PickupKind kind = PickupKind::Heart, bool advert = false);

    PickupKind m_kind;
    bool m_advert;
    int m_skin = 1;  // the token's skin when the skeleton names none

    void SetKindSource(std::function<PickupKind()> source) { m_kindSource = std::move(source); }
    // What is drawn now: the kind and, for a token, the skin.
    PickupKind kind() const;
    int skin() const;

    void Fields(FieldVisitor& v) override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;

private:
    std::function<PickupKind()> m_kindSource;
};

}  // namespace bopli
