/*
 * Names the colours that the interface code fills, outlines and tints with, as compile-time
 * constants, so a change here recolours each place that uses the name. The second argument of Hex
 * is opacity: kPill is the colour of kInk at 0.6, letting the level show through.
 */
#pragma once

#include "engine/core/Color.h"

namespace bopli {

// The HUD's colours.
struct HudStyle {
    static constexpr Color kInk = Color::Hex(0x2B2D42);
    static constexpr Color kPanel = Color::Hex(0xFFF8EC);
    static constexpr Color kPill = Color::Hex(0x2B2D42, 0.6f);
    static constexpr Color kBarBack = Color::Hex(0x1D1E2C, 0.7f);
    static constexpr Color kHealthFill = Color::Hex(0x4CD964);
    static constexpr Color kPointFill = Color::Hex(0xFFC83D);
    static constexpr Color kGreen = Color::Hex(0x3DC25E);
    static constexpr Color kOrange = Color::Hex(0xFF8A3D);
    static constexpr Color kBlue = Color::Hex(0x4A90E2);
    static constexpr Color kRed = Color::Hex(0xF2545B);
    static constexpr Color kGrey = Color::Hex(0xB8B8C8);
    static constexpr Color kControl = Color(1, 1, 1, 0.28f);
    static constexpr Color kBackdrop = Color(0.05f, 0.05f, 0.1f, 0.6f);
    static constexpr Color kIris = Color::Hex(0x151728);
};

}  // namespace bopli
