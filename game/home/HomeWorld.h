#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/World.h"

namespace bopli {

namespace ui {
class Image;
class Text;
}  // namespace ui

// The home screen in the colours of the next level's world: its sky and hills take the world's
// palette and a badge under the level label names the world.
class HomeWorld : public Component {
public:
    // Set by the scene builder.
    ui::Image* m_sky = nullptr;
    ui::Image* m_skyLow = nullptr;
    std::vector<ui::Image*> m_farHills;
    std::vector<ui::Image*> m_nearHills;
    ui::Image* m_badge = nullptr;
    ui::Text* m_badgeText = nullptr;

    void Show(World world);
    World shown() const { return m_shown; }

private:
    World m_shown = World::Meadow;
};

}  // namespace bopli
