#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

// The look of the puzzle machinery: riveted steel plates, brass trim, and a green or red lamp
// for on and off.
namespace bopli::art {

inline constexpr Color kMetal = Color::Hex(0x8FA3B8);
inline constexpr Color kMetalDark = Color::Hex(0x5C6F86);
inline constexpr Color kBrass = Color::Hex(0xE0A63A);
inline constexpr Color kLampOn = Color::Hex(0x49E07D);
inline constexpr Color kLampOff = Color::Hex(0xFF5A5F);
inline constexpr Color kHazard = Color::Hex(0xFFD23F);

// A lit, outlined plate with rounded corners over the rect.
void Plate(DrawList& list, Rect rect, Color fill, float radius = 0.08f);
// A rivet.
void Bolt(DrawList& list, Vector2 centre);
// Rivets in the four corners of the rect, `inset` inside it.
void CornerBolts(DrawList& list, Rect rect, float inset = 0.12f);
// Diagonal yellow and ink bands across the rect, clipped to it.
void HazardStripes(DrawList& list, Rect rect, float band = 0.22f);
// A round signal lamp, glowing when on.
void Lamp(DrawList& list, Vector2 centre, float radius, bool on);

}  // namespace bopli::art
