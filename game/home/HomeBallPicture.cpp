/*
 * Polls the skeleton in each late update and turns its state into one still picture. A changed
 * skin name triggers a repaint, while the animation's name and time drive scale, tilt and height
 * through sine waves, so no pose is remembered between frames.
 */
#include "game/home/HomeBallPicture.h"

#include <charconv>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BallPortrait.h"

namespace bopli {

void HomeBallPicture::LateUpdate() {
    if (!animation || !image)
        return;
    if (animation->skinName() != m_skinShown) {
        m_skinShown = animation->skinName();
        int skin = 0;
        // A name that doesn't start with a number leaves skin at 0, so portrait 0 is painted.
        std::from_chars(m_skinShown.data(), m_skinShown.data() + m_skinShown.size(), skin);
        Repaint(skin);
    }
    const std::string& name = animation->animationName();
    const float t = animation->animationTime();
    float squash = 1, lift = 0, tilt = 0;
    if (name == "4_sad") {
        squash = 0.96f;
        tilt = 6 * std::sin(t * 2);
    } else if (name.empty() || name == "1_idle_inhome") {
        squash = 1 + 0.02f * std::sin(t * 3);
    } else {
        const float hop = std::fabs(std::sin(t * 6));
        lift = 24 * hop;
        squash = 1 + 0.05f * (1 - hop);
    }
    Transform& transform = image->gameObject().transform();
    // Width shrinks by the root of the height's gain: a squash of 1.05 gives an x scale of about
    // 0.976.
    transform.SetLocalScale({1 / std::sqrt(squash), squash, 1});
    transform.SetLocalRotation(tilt);
    ui::RectTransform::Of(image->gameObject()).anchoredPosition = {0, lift};
}

void HomeBallPicture::Repaint(int skin) {
    const Vector2 size = ui::RectTransform::Of(image->gameObject()).sizeDelta;
    const int pixels = static_cast<int>(std::max(size.x, size.y));
    auto picture = std::make_shared<const Image>(BallPortrait::Paint(skin, pixels));
    const float side = static_cast<float>(pixels);
    image->sprite = std::make_shared<const Sprite>(Sprite{picture, {0, 0, side, side}});
}

}  // namespace bopli
