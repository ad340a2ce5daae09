/*
 * Draws one prop from a foot point, an up direction and a height, choosing the shape by kind and
 * the colour, side or flicker by variant. The helpers build their points from `up` and a sideways
 * vector at right angles to it, so props lean with the ground. Parts are painted back to front and
 * nothing is kept between calls; the torch alone also depends on the time.
 */
#include "game/render/TerrainProps.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {

// Picked by variant % 3, as are the cave crystals, so a change in the number of colours needs the
// same change where they are indexed.
constexpr Color kFlowers[] = {Color::Hex(0xFFFFFF), Color::Hex(0xFFD93B), Color::Hex(0xFF8FB8)};
constexpr Color kStem = Color::Hex(0x3E9A35);
constexpr Color kCactus = Color::Hex(0x5DAA4A);
constexpr Color kPineGreen = Color::Hex(0x2F7A55);
constexpr Color kPineSnow = Color::Hex(0xF4F8FC);
constexpr Color kTrunk = Color::Hex(0x7A4A2C);
constexpr Color kCaveCrystals[] = {Color::Hex(0x5CF0D6), Color::Hex(0xC48CFF),
                                   Color::Hex(0x8FD8FF)};
constexpr Color kTorchIron = Color::Hex(0x4A4458);
constexpr Color kFlame = Color::Hex(0xFF8A2A);
constexpr Color kFlameCore = Color::Hex(0xFFE27A);

void DrawFlower(DrawList& list, Vector2 at, Vector2 up, float height, Color petals) {
    const Vector2 head = at + up * height;
    list.StrokeLine(at, head, 0.04f, kStem);
    // The ink discs all come before the petals. Neighbouring petals overlap, so inking them one by
    // one would draw rims across the petals already painted; this way a rim of 0.02 shows around
    // the whole flower.
    for (int i = 0; i < 5; ++i) {
        const float a = (90 + 72 * i) * kDegToRad;
        list.FillCircle(head + Vector2{std::cos(a), std::sin(a)} * 0.055f, 0.058f, art::kInk);
    }
    for (int i = 0; i < 5; ++i) {
        const float a = (90 + 72 * i) * kDegToRad;
        list.FillCircle(head + Vector2{std::cos(a), std::sin(a)} * 0.055f, 0.038f, petals);
    }
    list.FillCircle(head, 0.035f, art::kGold);
}

// A saguaro: a trunk with one arm raised on the variant's side.
void DrawCactus(DrawList& list, Vector2 at, Vector2 up, float height, int variant) {
    // Variant 1 puts the arm on the opposite side; 0 and 2 look alike.
    const Vector2 side = Vector2{up.y, -up.x} * (variant == 1 ? -1.0f : 1.0f);
    const Vector2 trunk[] = {at, at + up * height};
    art::Tube(list, trunk, 0.13f, kCactus);
    const Vector2 arm[] = {at + up * (height * 0.45f), at + up * (height * 0.45f) + side * 0.14f,
                           at + up * (height * 0.75f) + side * 0.14f};
    art::Tube(list, arm, 0.08f, kCactus);
}

// A small fir with snow on its tiers.
void DrawPine(DrawList& list, Vector2 at, Vector2 up, float height) {
    const Vector2 side{up.y, -up.x};
    // The trunk ends at 0.3 of the height, above the lowest tier's base at 0.22, so that tier
    // hides its top.
    list.StrokeLine(at, at + up * (height * 0.3f), 0.06f, kTrunk);
    for (int tier = 0; tier < 2; ++tier) {
        // For a height of 1 the tiers span 0.22 to 0.67 and 0.58 to 1.03, so the upper one
        // overlaps the lower one's tip and ends slightly above the nominal height.
        const float base = height * (0.22f + 0.36f * tier);
        const float w = height * (0.34f - 0.09f * tier);
        const float tip = base + height * 0.45f;
        const Vector2 tree[] = {at + up * base - side * w, at + up * base + side * w,
                                at + up * tip};
        list.FillPolygon(tree, kPineGreen);
        art::Outline(list, tree, 0.035f);
        // The snow starts about halfway up the tier, where the tier's half width is about 0.51 w;
        // taking 0.5 w keeps the snow just within the green.
        const Vector2 snow[] = {at + up * (base + height * 0.22f) - side * (w * 0.5f),
                                at + up * (base + height * 0.22f) + side * (w * 0.5f),
                                at + up * tip};
        list.FillPolygon(snow, kPineSnow);
    }
}

void DrawCrystal(DrawList& list, Vector2 at, Vector2 up, float height, int variant) {
    const Color color = kCaveCrystals[variant % 3];
    // A faint glow, painted first so that it lies behind the shards.
    list.FillCircle(at + up * (height * 0.4f), height * 0.6f, color.WithAlpha(0.14f));
    const Vector2 side{up.y, -up.x};
    const struct {
        float lean, length, width;
    } shards[] = {{-0.35f, 0.7f, 0.07f}, {0.1f, 1.0f, 0.09f}, {0.45f, 0.55f, 0.06f}};
    for (const auto& shard : shards) {
        // `lean` is a sideways slope, so -0.35 tilts the shard about 19 degrees. `across` is taken
        // from the tilted axis rather than from `side`, which keeps the shard's edges parallel up
        // to its shoulders at three quarters of its length.
        const Vector2 along = (up + side * shard.lean).Normalized();
        const Vector2 across{along.y, -along.x};
        const float l = shard.length * height, w = shard.width;
        const Vector2 crystal[] = {at - across * w, at + across * w,
                                   at + across * w + along * (l * 0.75f), at + along * l,
                                   at - across * w + along * (l * 0.75f)};
        list.FillPolygon(crystal, color);
        art::Outline(list, crystal, 0.03f);
        const Vector2 shine[] = {at + along * (l * 0.15f),
                                 at + across * (w * 0.5f) + along * (l * 0.15f),
                                 at + across * (w * 0.5f) + along * (l * 0.7f)};
        list.FillPolygon(shine, art::Shade(color, -0.6f));
    }
}

// An iron torch on a post, its flame flickering.
void DrawTorch(DrawList& list, Vector2 at, Vector2 up, float height, int variant) {
    const Vector2 bowl = at + up * (height * 0.62f);
    const Vector2 post[] = {at, bowl};
    art::Tube(list, post, 0.07f, kTorchIron);
    const Vector2 side{up.y, -up.x};
    const Vector2 cup[] = {bowl - side * 0.12f, bowl + side * 0.12f,
                           bowl + side * 0.08f - up * 0.08f, bowl - side * 0.08f - up * 0.08f};
    list.FillPolygon(cup, kTorchIron);
    art::Outline(list, cup, 0.03f);
    // Swings the flame by 12 percent either way. The variant shifts the phase by about a third of
    // a cycle, so torches of different variants do not flicker in step.
    const float flicker = 1 + 0.12f * std::sin(Time::time() * 9 + variant * 2.1f);
    // The bowl sits at 0.62 of the height, so a flame of 0.38 brings the torch to its full height
    // when the flicker is 1.
    const float flame = height * 0.38f * flicker;
    list.FillCircle(bowl + up * (flame * 0.4f), flame * 1.1f, kFlame.WithAlpha(0.15f));
    const Vector2 outer[] = {bowl - side * 0.1f, bowl + side * 0.1f, bowl + up * flame};
    list.FillPolygon(outer, kFlame);
    // Rounds off the flat base of the flame triangle, with a radius equal to its half width.
    list.FillCircle(bowl + up * 0.02f, 0.1f, kFlame);
    const Vector2 inner[] = {bowl - side * 0.05f, bowl + side * 0.05f, bowl + up * (flame * 0.6f)};
    list.FillPolygon(inner, kFlameCore);
}

}  // namespace

void DrawTerrainProp(DrawList& list, TerrainProp prop, Vector2 at, Vector2 up, float height,
                     int variant) {
    // The variant must not be negative, since -1 % 3 is -1 and would index before the colour
    // arrays; TerrainPainter skips its tufts, marked -1, before calling. A kind without a case
    // draws nothing.
    switch (prop) {
        case TerrainProp::Flower:
            DrawFlower(list, at, up, height, kFlowers[variant % 3]);
            break;
        case TerrainProp::Cactus:
            DrawCactus(list, at, up, height, variant);
            break;
        case TerrainProp::Pine:
            DrawPine(list, at, up, height);
            break;
        case TerrainProp::Crystal:
            DrawCrystal(list, at, up, height, variant);
            break;
        case TerrainProp::Torch:
            DrawTorch(list, at, up, height, variant);
            break;
    }
}

}  // namespace bopli
