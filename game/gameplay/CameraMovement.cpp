/*
 * Follows the player ball smoothly, keeps the view inside the level's borders and fits its size to
 * the screen. Each LateUpdate picks an aim point, either ahead of the ball or at the finish,
 * limits it by borders found with raycasts, and eases towards it. Game events only change state
 * that the next frames use: the vertical baseline, the finish point, the zoom and the shake. Size
 * is the product of m_baseSize, which follows the screen shape, and m_zoom, so either can change
 * without losing the other.
 */
#include "game/gameplay/CameraMovement.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"

namespace bopli {

namespace {

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeDegrees = 1;
constexpr int kShakeVibrato = 30;
constexpr float kShakeRandomness = 1;
constexpr float kDefaultAspect = 16.0f / 9.0f;
// The negated maximum is needed because numeric_limits<float>::min() is the smallest positive
// value, not the lowest one.
constexpr float kLowest = -std::numeric_limits<float>::max();
constexpr float kHighest = std::numeric_limits<float>::max();

}  // namespace

void CameraMovement::Awake() {
    m_camera = gameObject().GetComponent<Camera2D>();
    if (!m_camera)
        m_camera = &gameObject().AddComponent<Camera2D>();
    m_stop = false;
    m_lockMinX = m_lockMinY = kLowest;
    m_lockMaxX = m_lockMaxY = kHighest;
    m_baseSize = m_camera->orthographicSize();
    m_aspect = ScreenAspect();
    m_zoom = 1;
    m_zAxis = transform().position().z;
    SetSize(m_baseSize);
    Listen(GameController::finishEvent, this, &CameraMovement::OnFinish);
    Listen(GameController::updateTargetYCameraEvent, this, &CameraMovement::OnUpdateTargetY);
    Listen(GameController::zoomCameraEvent, this, &CameraMovement::OnZoom);
    Listen(GameController::shakeCameraEvent, this, &CameraMovement::OnShake);
}

// The zoom tween's callback captures this, so it must not outlive the component.
void CameraMovement::OnDestroy() {
    m_tweener.Kill();
    m_shake.Kill();
}

void CameraMovement::LateUpdate() {
    FitScreen();
    // Without a tagged player that has a body the camera stays where it is, and the search is
    // repeated next frame.
    if (!m_target) {
        GameObject* player = gameObject().scene().FindWithTag(GameConstant::TAG_PLAYER);
        m_target = player ? player->GetComponent<Rigidbody2D>() : nullptr;
        if (!m_target)
            return;
        // Start at the ball: the borders are found from the camera, which must be inside them.
        const Vector3 ball = m_target->transform().position();
        m_targetY = ball.y;
        // Speed left from an earlier movement would otherwise carry the camera away from the
        // position set below.
        velocity = {};
        transform().SetPosition({ball.x, ball.y + kLookAbove, ball.z + m_zAxis});
    }
    const float s = m_camera->orthographicSize();
    const float h = s * ScreenAspect();

    Vector3 aim;
    if (m_stop) {
        aim = {m_finishPoint.x, m_finishPoint.y, m_zAxis};
    } else {
        const Vector3 ball = m_target->transform().position();
        aim = {ball.x + LookAhead(h), ball.y, ball.z + m_zAxis};
    }

    FindBorders(s, h);

    // The baseline follows a fall at once but a rise only from kRiseToFollow upwards, so small
    // jumps do not move the view up and down.
    if (aim.y < m_targetY || aim.y >= m_targetY + kRiseToFollow)
        m_targetY = aim.y;
    float y = m_targetY + kLookAbove;
    // When opposite borders are closer together than the view, the minimum exceeds the maximum.
    // std::clamp is undefined for that, while these tests still give a definite result.
    if (y > m_lockMaxY) {
        y = m_lockMaxY;
    } else if (y < m_lockMinY) {
        y = m_lockMinY;
    }
    float x = aim.x;
    if (x < m_lockMinX) {
        x = m_lockMinX;
    } else if (x > m_lockMaxX) {
        x = m_lockMaxX;
    }
    // Applied after the borders, so it wins over them: with the finish at 50 and a reach of 4, an
    // x of 40 becomes 46 and the finish stays near the centre.
    if (m_stop) {
        const float reach = kFinishOffCentre * h;
        x = std::clamp(x, m_finishPoint.x - reach, m_finishPoint.x + reach);
    }
    transform().SetPosition(
        SmoothDamp(transform().position(), {x, y, aim.z}, velocity, smoothTime, Time::deltaTime()));
}

// Casts from the camera's current position in four directions and moves each hit inwards by half
// the view, giving limits for the camera's centre. A floor at -8 with a half height of 5 gives a
// lowest y of -3. A side without a hit is unlimited.
void CameraMovement::FindBorders(float halfHeight, float halfWidth) {
    const PhysicsWorld& physics = Engine::Current().System<PhysicsWorld>();
    const Vector2 from = transform().position().xy();
    auto cast = [&](Vector2 direction) {
        return physics.Raycast(from, direction, PhysicsWorld::kUnlimited, m_borderLayerMask.bits);
    };
    const auto down = cast({0, -1});
    const auto left = cast({-1, 0});
    const auto up = cast({0, 1});
    const auto right = cast({1, 0});
    m_lockMinY = down ? down->point.y + halfHeight : kLowest;
    m_lockMinX = left ? left->point.x + halfWidth : kLowest;
    m_lockMaxY = up ? up->point.y - halfHeight : kHighest;
    m_lockMaxX = right ? right->point.x - halfWidth : kHighest;
}

// The first term makes up for the distance SmoothDamp trails behind a target at steady speed,
// about speed times smoothTime. The second is the actual lead, capped at a share of the half width
// in either direction.
float CameraMovement::LookAhead(float halfWidth) const {
    const float speed = m_target->velocity().x;
    const float maxLead = kMaxLeadShare * halfWidth;
    return speed * smoothTime + std::clamp(speed * kLeadSeconds, -maxLead, maxLead);
}

// Dividing the least half width by the aspect gives the half height needed to show it, so narrow
// screens get a larger size. A non-positive aspect is never divided by.
float CameraMovement::BaseSizeFor(float aspect) {
    return aspect > 0 ? std::max(DESIGN_SIZE, kMinHalfWidth / aspect) : DESIGN_SIZE;
}

float CameraMovement::ScreenAspect() {
    const RenderSystem* render = Engine::Current().FindSystem<RenderSystem>();
    if (!render)
        return kDefaultAspect;
    const Vector2 screen = render->screenSize();
    return screen.y > 0 ? screen.x / screen.y : kDefaultAspect;
}

// Only moves the baseline. The next LateUpdate still replaces it if the aim is lower or at least
// kRiseToFollow higher.
void CameraMovement::OnUpdateTargetY(float y) {
    m_targetY = y;
}

void CameraMovement::OnFinish(Vector2 finishPoint) {
    m_finishPoint = finishPoint;
    m_stop = true;
}

void CameraMovement::OnZoom(float ratio, float time) {
    // The old tween is stopped first so that two never write m_zoom together; the new one starts
    // from the zoom reached so far.
    m_tweener.Kill();
    m_tweener = Tweens::To(m_zoom, ratio, time, [this](float zoom) {
                    m_zoom = zoom;
                    SetSize(m_baseSize * zoom);
                }).SetLink(gameObject());
}

void CameraMovement::FitScreen() {
    const float aspect = ScreenAspect();
    if (aspect == m_aspect)
        return;
    // Scaling by the ratio keeps a camera's own starting size in proportion: if the fitted size
    // goes from 5 to 6, a base of 10 becomes 12.
    m_baseSize *= BaseSizeFor(aspect) / BaseSizeFor(m_aspect);
    m_aspect = aspect;
    SetSize(m_baseSize * m_zoom);
}

void CameraMovement::OnShake() {
    // A shake still running goes back to the rest rotation first, so shakes never add up.
    m_shake.Kill(true);
    m_shake = Tweens::ShakeRotation(transform(), kShakeSeconds, kShakeDegrees, kShakeVibrato,
                                    kShakeRandomness, true);
}

// Size changes go through here so that the background, when there is one, grows with the view and
// keeps covering it.
void CameraMovement::SetSize(float size) {
    m_camera->SetOrthographicSize(size);
    if (m_background) {
        const float scale = size * kBackgroundOverscan / DESIGN_SIZE;
        m_background->transform().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace bopli
