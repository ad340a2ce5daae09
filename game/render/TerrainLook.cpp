#include "game/render/TerrainLook.h"

namespace bopli {

const TerrainLook& TerrainLookOf(World world) {
    using C = Color;
    static const TerrainLook kLooks[] = {
        // Meadow: earth under grass, with flowers.
        {C::Hex(0xDDA062), C::Hex(0x9E6136), TerrainDetail::Pebbles, C::Hex(0x8E5630, 0.75f),
         C::Hex(0xF0C08A, 0.7f), C::Hex(0x7E4A2A, 0.35f), 0.3f, 0.12f, C::Hex(0x6FD04B),
         C::Hex(0xBDF483), 0.26f, TerrainTuft::Blades, C::Hex(0x6FD04B), TerrainProp::Flower, 0.12f,
         0.2f, 0.5f},
        // Canyon: layered red rock under sand, dry tufts and cacti.
        {C::Hex(0xE07A45), C::Hex(0x8F3A22), TerrainDetail::Pebbles, C::Hex(0xA8462A, 0.7f),
         C::Hex(0xF5B58A, 0.7f), C::Hex(0x7A2E1A, 0.4f), 0.12f, 0.26f, C::Hex(0xE8B45A),
         C::Hex(0xF8DC8E), 0.22f, TerrainTuft::Blades, C::Hex(0xC9A03A), TerrainProp::Cactus, 0.07f,
         0.45f, 0.75f},
        // Snow: icy rock under a thick cap of snow, snow lumps and little pines.
        {C::Hex(0xA8BBD3), C::Hex(0x5D6E8F), TerrainDetail::Pebbles, C::Hex(0x7E8FAE, 0.8f),
         C::Hex(0xE6F0FA, 0.8f), C::Hex(0x4E5D7A, 0.3f), 0.25f, 0.1f, C::Hex(0xEAF2FA),
         C::Hex(0xFFFFFF), 0.34f, TerrainTuft::Lumps, C::Hex(0xF4F8FC), TerrainProp::Pine, 0.07f,
         0.5f, 0.8f},
        // Caves: dark stone flecked with glowing specks, moss and crystals.
        {C::Hex(0x5E5474), C::Hex(0x2C263D), TerrainDetail::Pebbles, C::Hex(0x3E3552, 0.8f),
         C::Hex(0x5CF0D6, 0.55f), C::Hex(0x211B2E, 0.4f), 0.3f, 0.12f, C::Hex(0x8A80A6),
         C::Hex(0xB3A9CC), 0.2f, TerrainTuft::Blades, C::Hex(0x3F8C7A), TerrainProp::Crystal, 0.1f,
         0.32f, 0.6f},
        // Castle: brick under stone slabs, torches.
        {C::Hex(0x95606A), C::Hex(0x553844), TerrainDetail::Bricks, C::Hex(0xAB7276),
         C::Hex(0xD19A96, 0.8f), C::Hex(0x000000, 0), 0.35f, 0, C::Hex(0xB9B3C9), C::Hex(0xDCD7E8),
         0.3f, TerrainTuft::None, C::Hex(0x000000, 0), TerrainProp::Torch, 0.05f, 0.55f, 0.95f},
    };
    return kLooks[static_cast<int>(world)];
}

}  // namespace bopli
