#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"

namespace bopli {

enum class CameraClear { SolidColor, Nothing };

// An orthographic view of the world from its object's position (and z rotation). Screen
// points are output pixels from the top left, y down. Cameras draw in ascending depth; the
// main camera is the one tagged "MainCamera", else the one drawn first.
class Camera2D : public Component {
public:
    // Half the view's height in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size > 1e-4f ? size : 1e-4f; }
    const Color& backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    CameraClear clear() const { return m_clear; }
    void SetClear(CameraClear clear) { m_clear = clear; }
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    // One bit per object layer drawn.
    uint32_t cullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    // Normalized: (0, 0) is the output's top left, (1, 1) its bottom right.
    const Rect& viewport() const { return m_viewport; }
    void SetViewport(Rect viewport) { m_viewport = viewport; }

    IntRect PixelViewport(Vector2 screenSize) const;
    float PixelsPerUnit(Vector2 screenSize) const;
    Affine2 WorldToScreenMatrix(Vector2 screenSize) const;
    Vector2 WorldToScreenPoint(Vector2 world, Vector2 screenSize) const;
    Vector2 ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const;
    // The same on the render system's output.
    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    // The world area in view (its bounds, when the camera is rotated).
    Rect WorldBounds(Vector2 screenSize) const;

    static Camera2D* main();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    float m_orthographicSize = 5;
    Color m_backgroundColor = Color::Hex(0x314D79);
    CameraClear m_clear = CameraClear::SolidColor;
    float m_depth = -1;
    uint32_t m_cullingMask = ~0u;
    Rect m_viewport{0, 0, 1, 1};
};

}  // namespace bopli
