#pragma once

#include <string>

#include "engine/core/Component.h"

namespace bopli {

class SkeletonAnimation;

namespace ui {
class Image;
}

// Draws the home screen's large ball: the portrait of the skin the skeleton wears, painted at
// the image's size, posed by the skeleton's animation (a bounce while it laughs or gestures, a
// droop while sad, a slow breath while idle).
class HomeBallPicture : public Component {
public:
    SkeletonAnimation* animation = nullptr;
    ui::Image* image = nullptr;

    void LateUpdate() override;

private:
    void Repaint(int skin);

    std::string m_skinShown;
};

}  // namespace bopli
