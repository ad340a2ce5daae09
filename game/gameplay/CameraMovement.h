#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace bopli {

class Camera2D;
class Rigidbody2D;

// Moves the level's main camera: starts at the ball (the object tagged "Player") once there is
// one, follows it at once horizontally and in steps vertically (it aims at the height the ball
// last stood at, follows it down at once, and up once it rose 4 units), keeps the view inside
// the borders it finds by casting rays from the camera against m_borderLayerMask, glides to the
// home at the finish (keeping it near the middle of the view, clear of the HUD's buttons along
// the edges, even where a border would hold the view short of it), zooms on request (scaling
// m_background so that it fills the view) and shakes on heavy impacts. It moves the Camera2D of
// its object (added when there is none). When the screen's shape changes (a window resized or
// turned), the base size changes as BaseSizeFor does, and any zoom keeps its ratio to it.
// Horizontally it aims ahead of a rolling ball: by the smoothing's lag at the ball's speed, so
// that the ball does not trail towards the edge, and by a lead that shows more of the way ahead.
class CameraMovement : public Component {
public:
    // The orthographic size for which the background was drawn.
    static constexpr float DESIGN_SIZE = 4.21875f;
    // The background's scale over the view's size ratio to DESIGN_SIZE.
    static constexpr float kBackgroundOverscan = 1.3f;
    // A ball that rose this far above its last standing height is followed up.
    static constexpr float kRiseToFollow = 4;
    // The camera looks this far above the ball's standing height.
    static constexpr float kLookAbove = 1;
    // The lead ahead of a rolling ball, in seconds of its speed and at most this share of the
    // view's half-width.
    static constexpr float kLeadSeconds = 0.12f;
    static constexpr float kMaxLeadShare = 0.35f;
    // The narrowest half-width of the level view, in world units: a portrait screen gets a
    // larger base size than DESIGN_SIZE so that it still shows the way ahead.
    static constexpr float kMinHalfWidth = 4.5f;
    // At the finish the home's finish point lies at most this share of the view's half-width
    // from its centre.
    static constexpr float kFinishOffCentre = 0.25f;

    // The level camera's base orthographic size for a screen of this width over height.
    static float BaseSizeFor(float aspect);
    // The render output's width over height (16:9 without one).
    static float ScreenAspect();

    LayerMask m_borderLayerMask;
    GameObject* m_background = nullptr;
    float smoothTime = 0.3f;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnUpdateTargetY(float y);
    void OnFinish(Vector2 finishPoint);
    void OnZoom(float ratio, float time);
    void OnShake();

    float targetY() const { return m_targetY; }
    float baseSize() const { return m_baseSize; }

private:
    void SetSize(float size);
    // Where the view's centre may go, from the borders around the camera's position.
    void FindBorders(float halfHeight, float halfWidth);
    // How far ahead of the ball the camera aims horizontally.
    float LookAhead(float halfWidth) const;
    // Follows a change of the screen's width over height.
    void FitScreen();

    Camera2D* m_camera = nullptr;
    ComponentRef<Rigidbody2D> m_target;
    Vector3 velocity;
    float m_targetY = 0;
    float m_lockMinX = -std::numeric_limits<float>::max();
    float m_lockMaxX = std::numeric_limits<float>::max();
    float m_lockMinY = -std::numeric_limits<float>::max();
    float m_lockMaxY = std::numeric_limits<float>::max();
    float m_zAxis = 0;
    Vector2 m_finishPoint;
    bool m_stop = false;
    float m_baseSize = 0;
    float m_aspect = 0;  // the screen's, for which m_baseSize is
    float m_zoom = 1;    // the view's size over the base size
    Tween m_tweener;
    Tween m_shake;
};

}  // namespace bopli
