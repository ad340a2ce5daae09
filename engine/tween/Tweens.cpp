/*
 * Builds the concrete tweens and registers them with the current engine's TweenManager, so they
 * play from its next update. Transform tweens wrap reads and writes of the transform in a getter
 * and a setter, then pass through OnTransform, which sets target and link. The To overloads set
 * neither, so their callers must add a target or link if the tween should be found by object or
 * end with one. World and local variants share a helper and differ by a flag.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

namespace bopli::Tweens {

namespace {

// Looked up on each call, so no reference is kept from one current engine to the next.
TweenManager& Manager() {
    return Engine::Current().System<TweenManager>();
}

// The accessors hold a raw Transform pointer. The link to its game object is what drops the tween
// when that object is freed, before a later step could use the pointer. The target is the
// transform itself, so Kill and IsTweening match either address.
Tween OnTransform(std::shared_ptr<TweenCore> tween, Transform& transform) {
    tween->m_target = &transform;
    tween->m_link = &transform.gameObject();
    return Manager().Add(std::move(tween));
}

Vector3 ReadPosition(const Transform& t, bool local) {
    return local ? t.localPosition() : t.position();
}

void WritePosition(Transform& t, Vector3 p, bool local) {
    if (local)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
}

// The lambda copies a pointer because it outlives this call and its reference parameter.
std::function<Vector3()> PositionGetter(Transform& transform, bool local) {
    Transform* t = &transform;
    return [t, local] { return ReadPosition(*t, local); };
}

std::function<void(Vector3)> PositionSetter(Transform& transform, bool local) {
    Transform* t = &transform;
    return [t, local](Vector3 p) { WritePosition(*t, p, local); };
}

Tween MoveTo(Transform& transform, Vector3 end, float duration, bool local) {
    return OnTransform(
        std::make_shared<ValueTween<Vector3>>(PositionGetter(transform, local),
                                              PositionSetter(transform, local), end, duration),
        transform);
}

// The axis is a pointer to member, so one body serves x and y in both spaces.
Tween MoveAxis(Transform& transform, float Vector3::*axis, float value, float duration,
               bool local) {
    Transform* t = &transform;
    auto get = [t, axis, local] { return ReadPosition(*t, local).*axis; };
    auto set = [t, axis, local](float v) {
        // Reads the position again on each write and replaces one component, so tweens on
        // different axes can run together. If MoveX writes 3 while another tween has brought y to
        // 7, the result is (3, 7) with z unchanged.
        Vector3 p = ReadPosition(*t, local);
        p.*axis = v;
        WritePosition(*t, p, local);
    };
    return OnTransform(std::make_shared<ValueTween<float>>(get, set, value, duration), transform);
}

Tween JumpTo(Transform& transform, Vector3 end, float power, int jumps, float duration,
             bool local) {
    return OnTransform(
        std::make_shared<JumpTween>(PositionGetter(transform, local),
                                    PositionSetter(transform, local), end, power, jumps, duration),
        transform);
}

// The waypoints are taken by value and moved on, so the caller's list is not needed once the tween
// exists.
Tween PathThrough(Transform& transform, std::vector<Vector3> waypoints, float duration,
                  PathType type, bool local) {
    return OnTransform(std::make_shared<PathTween>(PositionGetter(transform, local),
                                                   PositionSetter(transform, local),
                                                   std::move(waypoints), duration, type),
                       transform);
}

Tween RotateIn(Transform& transform, float degrees, float duration, RotateMode mode, bool local) {
    Transform* t = &transform;
    // Declared as std::function because the local lambdas assigned below have types of their own.
    std::function<float()> get = [t] { return t->rotation(); };
    std::function<void(float)> set = [t](float r) { t->SetRotation(r); };
    if (local) {
        get = [t] { return t->localRotation(); };
        set = [t](float r) { t->SetLocalRotation(r); };
    }
    return OnTransform(std::make_shared<RotateTween>(get, set, degrees, duration, mode), transform);
}

// The getter returns the captured `from`, so the start value is the same however long a delay
// postpones the start. onUpdate serves as the setter and receives the values.
template <typename T>
Tween ValueTo(T from, T to, float duration, std::function<void(T)> onUpdate) {
    return Manager().Add(std::make_shared<ValueTween<T>>([from] { return from; },
                                                         std::move(onUpdate), to, duration));
}

// Whatever the accessors refer to must outlive the tween or be covered by a link, as none is set
// here.
template <typename T>
Tween AccessorTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Manager().Add(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

}  // namespace

Tween Move(Transform& transform, Vector3 end, float duration) {
    return MoveTo(transform, end, duration, false);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    return MoveTo(transform, end, duration, true);
}

// Drives world x alone; combine it with MoveY to give each axis its own ease or duration.
Tween MoveX(Transform& transform, float x, float duration) {
    return MoveAxis(transform, &Vector3::x, x, duration, false);
}

Tween MoveY(Transform& transform, float y, float duration) {
    return MoveAxis(transform, &Vector3::y, y, duration, false);
}

Tween LocalMoveX(Transform& transform, float x, float duration) {
    return MoveAxis(transform, &Vector3::x, x, duration, true);
}

Tween LocalMoveY(Transform& transform, float y, float duration) {
    return MoveAxis(transform, &Vector3::y, y, duration, true);
}

Tween Rotate(Transform& transform, float degrees, float duration, RotateMode mode) {
    return RotateIn(transform, degrees, duration, mode, false);
}

Tween LocalRotate(Transform& transform, float degrees, float duration, RotateMode mode) {
    return RotateIn(transform, degrees, duration, mode, true);
}

// Works on the local scale, so a parent's scale still multiplies the result.
Tween Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return OnTransform(std::make_shared<ValueTween<Vector3>>(
                           [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); },
                           end, duration),
                       transform);
}

// Scales z along with x and y: an end of 2 becomes (2, 2, 2).
Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    return JumpTo(transform, end, power, jumps, duration, false);
}

Tween LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    return JumpTo(transform, end, power, jumps, duration, true);
}

Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathThrough(transform, std::move(waypoints), duration, type, false);
}

Tween LocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                PathType type) {
    return PathThrough(transform, std::move(waypoints), duration, type, true);
}

// Shakes the local rotation, so the object still turns with its parent.
Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                    float randomness, bool fadeOut) {
    Transform* t = &transform;
    return OnTransform(std::make_shared<ShakeTween>(
                           [t] {
                               // The angle travels in x, the component the setter reads back: a
                               // start of 30 with an x offset of 4 sets 34, and the y offset is
                               // ignored.
                               return Vector3{t->localRotation(), 0};
                           },
                           [t](Vector3 v) { t->SetLocalRotation(v.x); }, duration, strength,
                           vibrato, randomness, fadeOut),
                       transform);
}

// Uses the local position, so an object carried by a moving parent shakes around its place in that
// parent. The value captured at the start is written back at the end, which overrides moves made
// by others meanwhile.
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                    float randomness, bool fadeOut) {
    return OnTransform(std::make_shared<ShakeTween>(PositionGetter(transform, true),
                                                    PositionSetter(transform, true), duration,
                                                    strength, vibrato, randomness, fadeOut),
                       transform);
}

// The overloads fix the value type so that callers can pass a plain lambda; the templates above
// cannot deduce it from one.
Tween To(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return ValueTo(from, to, duration, std::move(onUpdate));
}

Tween To(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onUpdate) {
    return ValueTo(from, to, duration, std::move(onUpdate));
}

Tween To(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate) {
    return ValueTo(from, to, duration, std::move(onUpdate));
}

// Unlike the from/to form, the start comes from the getter, so a change made to the value before
// the tween starts is taken into account.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
    return AccessorTo(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
         float duration) {
    return AccessorTo(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         float duration) {
    return AccessorTo(std::move(getter), std::move(setter), end, duration);
}

// The plain handle from Add is dropped in favour of a Sequence one on the same state. Registering
// it while still empty works because it is not stepped before the next update, which leaves the
// caller time to fill it.
Sequence NewSequence() {
    auto sequence = std::make_shared<SequenceTween>();
    Manager().Add(sequence);
    return Sequence(std::move(sequence));
}

}  // namespace bopli::Tweens
