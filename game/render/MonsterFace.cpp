/*
 * Builds a monster's face from plain shapes, painted back to front in the caller's current
 * transform. Draw places two eyes and a mouth around a centre and scales them all by one size; the
 * eyes read mood, blink and gaze, the mouth just the mood. BlinkAt keeps no state: it turns a
 * clock and a seed into a lid value, which the caller stores in `blink` before drawing.
 */
#include "game/render/MonsterFace.h"

#include <cmath>

#include "game/render/ArtStyle.h"

namespace bopli {

namespace {

constexpr float kMonsterFaceBlinkPeriod = 3.1f;
constexpr float kBlinkSeconds = 0.14f;

void DrawCross(DrawList& list, Vector2 at, float r, float line) {
    list.StrokeLine(at + Vector2{-r, -r}, at + Vector2{r, r}, line, art::kInk);
    list.StrokeLine(at + Vector2{-r, r}, at + Vector2{r, -r}, line, art::kInk);
}

void DrawEye(DrawList& list, Vector2 at, float r, const MonsterFace& face, float side) {
    const float line = r * 0.32f;
    // A dead eye is finished here, so blink and gaze have no effect on it and it gets no brow.
    if (face.mood == MonsterMood::Dead) {
        DrawCross(list, at, r * 0.7f, line);
        return;
    }
    const float open = face.mood == MonsterMood::Attack ? 1.15f : 1.0f;
    // The floor keeps a slit of 0.12 of the radius at blink 1, so that the eye never collapses to
    // a flat line.
    const float height = r * open * std::max(0.12f, 1 - face.blink);
    list.FillEllipse(at, {r + line * 0.5f, height + line * 0.5f}, art::kInk);
    list.FillEllipse(at, {r, height}, art::kWhite);
    // From blink 0.6 on, the eye is at most 0.4 of its open height, about the pupil's own radius
    // of 0.45 r, so the pupil is dropped before it spills over the lids. Below that, the gaze's
    // vertical reach shrinks with the height.
    if (face.blink < 0.6f) {
        const Vector2 pupil = at + Vector2{face.gaze.x * r * 0.35f, face.gaze.y * height * 0.3f};
        list.FillCircle(pupil, r * 0.45f, art::kInk);
        list.FillCircle(pupil + Vector2{-r * 0.15f, r * 0.17f}, r * 0.15f, art::kWhite);
    }
    // Brows: angry, slanting down towards the nose; raised high when roaring.
    const float lift = face.mood == MonsterMood::Attack ? r * 1.55f : r * 1.05f;
    const float slant = face.mood == MonsterMood::Attack ? 0.15f : 0.55f;
    list.StrokeLine(at + Vector2{-side * r * 1.0f, lift + r * slant},
                    at + Vector2{side * r * 0.9f, lift - r * slant}, line * 1.2f, art::kInk);
}

void DrawMouth(DrawList& list, Vector2 at, float width, MonsterMood mood) {
    const float line = width * 0.14f;
    switch (mood) {
        case MonsterMood::Attack: {
            const auto mouth = art::EllipsePoints(at, {width * 0.55f, width * 0.42f}, 24);
            list.FillPolygon(mouth, art::kMouth);
            list.FillEllipse(at - Vector2{0, width * 0.22f}, {width * 0.3f, width * 0.14f},
                             art::kTongue);
            // Outlined after the tongue, so that the line stays whole around the mouth, and before
            // the fangs, which overlap it.
            art::Outline(list, mouth, line);
            for (float side : {-1.0f, 1.0f}) {
                const Vector2 fang[] = {at + Vector2{side * width * 0.38f, width * 0.3f},
                                        at + Vector2{side * width * 0.16f, width * 0.34f},
                                        at + Vector2{side * width * 0.27f, width * 0.06f}};
                list.FillPolygon(fang, art::kWhite);
            }
            break;
        }
        case MonsterMood::Dead: {
            std::vector<Vector2> wave;
            // Nine samples over two full sine waves fall on the zeros and peaks: the offsets run
            // 0, 1, 0, -1, 0, 1, 0, -1, 0 times 0.08 of the width. Fewer samples would lose the
            // wobble.
            for (int i = 0; i <= 8; ++i) {
                const float u = i / 8.0f;
                wave.push_back(at +
                               Vector2{(u - 0.5f) * width, width * 0.08f * std::sin(u * 4 * kPi)});
            }
            list.StrokePolyline(wave, {.width = line, .color = art::kInk});
            break;
        }
        case MonsterMood::Grumpy: {
            // The circle's centre lies one radius below `at`, so the arc peaks at `at` and its
            // ends droop into a frown.
            list.StrokeArc(at - Vector2{0, width * 0.5f}, width * 0.5f, 55, 70, line, art::kInk,
                           LineCap::Round);
            for (float side : {-1.0f, 1.0f}) {
                const Vector2 tooth[] = {at + Vector2{side * width * 0.22f, -width * 0.05f},
                                         at + Vector2{side * width * 0.06f, -width * 0.04f},
                                         at + Vector2{side * width * 0.15f, -width * 0.22f}};
                list.FillPolygon(tooth, art::kWhite);
            }
            break;
        }
    }
}

}  // namespace

void MonsterFace::Draw(DrawList& list, Vector2 centre, float size) const {
    // With eye centres one `size` apart, a radius of 0.36 plus its ink rim reaches about 0.42 of
    // `size`, leaving a gap at the nose.
    const float eye = size * 0.36f;
    for (float side : {-1.0f, 1.0f})
        DrawEye(list, centre + Vector2{side * size * 0.5f, size * 0.15f}, eye, *this, side);
    DrawMouth(list, centre - Vector2{0, size * 0.45f}, size * 0.9f, mood);
}

float MonsterFace::BlinkAt(float time, float seed) {
    // The seed shifts the phase of the cycle. fmod keeps the sign of its first operand, so a
    // negative sum gives a negative t, which counts as open eyes.
    const float t = std::fmod(time + seed * 0.731f, kMonsterFaceBlinkPeriod);
    if (t < 0 || t > kBlinkSeconds)
        return 0;
    // Half a sine wave closes and reopens the lids smoothly: 0 at t = 0, 1 at 0.07 s, 0 again at
    // 0.14 s.
    return std::sin(t / kBlinkSeconds * kPi);
}

}  // namespace bopli
