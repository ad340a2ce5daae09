/*
 * Recolours the images it was given from one world's palette and writes that world's title in
 * capitals; pointers still null are skipped, so Show can run while the scene is being built.
 */
#include "game/home/HomeWorld.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/render/WorldPalette.h"

namespace bopli {

namespace {

constexpr float kSkyLowAlpha = 0.6f;
void Paint(ui::Image* image, Color color) {
    if (image)
        image->color = color;
}

}  // namespace

void HomeWorld::Show(World world) {
    m_shown = world;
    const WorldPalette& palette = PaletteOf(world);
    Paint(m_sky, palette.homeSky);
    // The palette's alpha is replaced, so 40 percent of the sky behind shows through this band.
    Paint(m_skyLow, palette.homeSkyLow.WithAlpha(kSkyLowAlpha));
    for (ui::Image* hill : m_farHills)
        Paint(hill, palette.homeFarHill);
    for (ui::Image* hill : m_nearHills)
        Paint(hill, palette.homeNearHill);
    Paint(m_badge, palette.badge);
    if (m_badgeText) {
        std::string name(WorldTitle(world));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        m_badgeText->text = name;
    }
}

}  // namespace bopli
