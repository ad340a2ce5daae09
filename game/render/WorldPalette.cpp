#include "game/render/WorldPalette.h"

namespace bopli {

const WorldPalette& PaletteOf(World world) {
    static constexpr WorldPalette kPalettes[] = {
        // Meadow: blue sky, green hills.
        {Color::Hex(0x52B8FA), Color::Hex(0xD8F5FF), Color::Hex(0xB4E8C4), Color::Hex(0x8ED3AA),
         Color::Hex(0x86DB6E), Color::Hex(0x4FA84A), Color::Hex(0x7CC8F8), Color::Hex(0xBDE6FF),
         Color::Hex(0x9FE08C), Color::Hex(0x7BD36A), Color::Hex(0x3E9A3A)},
        // Canyon: a warm evening sky over red mesas.
        {Color::Hex(0xF08A4B), Color::Hex(0xFFE2A6), Color::Hex(0xEBA27C), Color::Hex(0xD9846A),
         Color::Hex(0xCC5A3A), Color::Hex(0x8A3322), Color::Hex(0xF6A86A), Color::Hex(0xFFE2B0),
         Color::Hex(0xE9A07E), Color::Hex(0xD06A45), Color::Hex(0xC2502C)},
        // Snow: a pale sky, blue-grey peaks (capped with snow), snowy hills.
        {Color::Hex(0x9CC3E6), Color::Hex(0xEEF5FB), Color::Hex(0xC9D6E8), Color::Hex(0x6F86AA),
         Color::Hex(0xFFFFFF), Color::Hex(0xB8CCE2), Color::Hex(0xA9CDEE), Color::Hex(0xEEF5FB),
         Color::Hex(0xFFFFFF), Color::Hex(0xD5E2F0), Color::Hex(0x4F7FC0)},
        // Caves: the dark air of the vault, its far rock and its floor.
        {Color::Hex(0x17121F), Color::Hex(0x3A2F4D), Color::Hex(0x43385A), Color::Hex(0x2A2238),
         Color::Hex(0x2E2640), Color::Hex(0x17121C), Color::Hex(0x4B3D6E), Color::Hex(0x7563A0),
         Color::Hex(0x5E4E87), Color::Hex(0x382C55), Color::Hex(0x2A9C8E)},
        // Castle: a dusk sky, violet walls, dark machinery.
        {Color::Hex(0x3A2C66), Color::Hex(0xF7A26B), Color::Hex(0x5E4680), Color::Hex(0x3F2E58),
         Color::Hex(0x30254A), Color::Hex(0x1E1730), Color::Hex(0x6A4C9C), Color::Hex(0xF4A37A),
         Color::Hex(0x7D5FA8), Color::Hex(0x4A3870), Color::Hex(0x7A4FA8)},
    };
    return kPalettes[static_cast<int>(world)];
}

}  // namespace bopli
