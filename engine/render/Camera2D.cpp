/*
 * Maps between world units and output pixels for one camera, and registers it with the render
 * system while enabled. The conversions build on WorldToScreenMatrix or its inverse, so drawing
 * and picking agree. Overloads without a screen size use the render system's current one.
 */
#include "engine/render/Camera2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectMath.h"
#include "engine/render/RenderSystem.h"

namespace bopli {

namespace {
Rect ViewRect(const Rect& viewport, Vector2 screenSize) {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x,
            viewport.height * screenSize.y};
}

Vector2 ScreenSizeNow() {
    return Engine::Current().System<RenderSystem>().screenSize();
}
}  // namespace

IntRect Camera2D::PixelViewport(Vector2 screenSize) const {
    const Rect r = ViewRect(m_viewport, screenSize);
    return IntRect::Covering(r.x, r.y, r.x + r.width, r.y + r.height);
}

float Camera2D::PixelsPerUnit(Vector2 screenSize) const {
    // Height alone sets the scale: 720 pixels at size 5 give 72 per unit, and a wider output just
    // shows more world.
    return ViewRect(m_viewport, screenSize).height / (2 * m_orthographicSize);
}

Affine2 Camera2D::WorldToScreenMatrix(Vector2 screenSize) const {
    const Rect r = ViewRect(m_viewport, screenSize);
    const float ppu = r.height / (2 * m_orthographicSize);
    const Vector2 center{r.x + r.width / 2, r.y + r.height / 2};
    const Transform& t = transform();
    // Works from right to left: move the camera to the origin, undo its rotation, scale with y
    // flipped, then shift to the viewport's centre. For an unrotated camera at the origin with
    // size 5 on 1280 x 720, world (1, 1) becomes (712, 288).
    return Affine2::Translation(center) * Affine2::Scale({ppu, -ppu}) *
           Affine2::TRS({}, -t.rotation(), {1, 1}) * Affine2::Translation(-t.position().xy());
}

Vector2 Camera2D::WorldToScreenPoint(Vector2 world, Vector2 screenSize) const {
    return WorldToScreenMatrix(screenSize).Apply(world);
}

Vector2 Camera2D::ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const {
    // The inverse exists only while the viewport has a height in pixels; at zero the scale is
    // zero.
    return WorldToScreenMatrix(screenSize).Inverse().Apply(screen);
}

Vector2 Camera2D::WorldToScreenPoint(Vector2 world) const {
    return WorldToScreenPoint(world, ScreenSizeNow());
}

Vector2 Camera2D::ScreenToWorldPoint(Vector2 screen) const {
    return ScreenToWorldPoint(screen, ScreenSizeNow());
}

Rect Camera2D::WorldBounds(Vector2 screenSize) const {
    return TransformBounds(WorldToScreenMatrix(screenSize).Inverse(),
                           ViewRect(m_viewport, screenSize));
}

Camera2D* Camera2D::main() {
    // Callers must expect null when no engine is current.
    if (!Engine::HasCurrent())
        return nullptr;
    return Engine::Current().System<RenderSystem>().mainCamera();
}

void Camera2D::OnEnable() {
    Engine::Current().System<RenderSystem>().Add(*this);
}

void Camera2D::OnDisable() {
    // Looks the system up instead of requiring it, so disabling a camera without a render system
    // does nothing.
    if (auto* system = Engine::Current().FindSystem<RenderSystem>())
        system->Remove(*this);
}

void Camera2D::Fields(FieldVisitor& v) {
    // Only size and depth are visited; colour, clear mode, mask and viewport are not.
    v.Field("m_orthographicSize", m_orthographicSize);
    v.Field("m_depth", m_depth);
}

}  // namespace bopli
