/*
 * Small building steps for the level prefabs: each makes a child or adds one collider and returns
 * it for further setup. The trigger and solid box helpers also set the object's layer, so a
 * builder that wants another layer has to set it afterwards.
 */
#include "game/level/PrefabParts.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/ObjectSkeletons.h"
#include "game/gameplay/Layers.h"
#include "game/level/PrefabContext.h"

namespace bopli {

GameObject& PrefabParts::Child(GameObject& parent, std::string name, Vector2 localPosition) {
    GameObject& child = parent.scene().CreateObject(std::move(name), &parent);
    child.transform().SetLocalPosition({localPosition.x, localPosition.y, 0});
    return child;
}

BoxCollider2D& PrefabParts::TriggerBox(GameObject& object, Vector2 size) {
    object.SetLayer(Layers::Trigger);
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    return box;
}

CircleCollider2D& PrefabParts::TriggerCircle(GameObject& object, float radius) {
    object.SetLayer(Layers::Trigger);
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.SetIsTrigger(true);
    circle.SetRadius(radius);
    return circle;
}

BoxCollider2D& PrefabParts::SolidBox(GameObject& object, Vector2 size) {
    object.SetLayer(Layers::Ground);
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    return box;
}

// Leaves the layer alone, unlike TriggerBox, so it can be added to an object whose layer is
// already set.
BoxCollider2D& PrefabParts::RideArea(GameObject& object, Vector2 size, Vector2 offset) {
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    box.SetOffset(offset);
    return box;
}

Vector2 PrefabParts::AreaSize(const PrefabContext& context, Vector2 fallback) {
    const Vector2 size = context.pose.size;
    // Both sides must be positive, otherwise the whole fallback is used: a size of {3, 0} does not
    // keep its 3.
    return size.x > 0 && size.y > 0 ? size : fallback;
}

// Neither starts an animation nor hides the effect; both are left to the caller.
GameObject& PrefabParts::Effect(GameObject& parent, std::string name) {
    GameObject& effect = Child(parent, std::move(name));
    ObjectSkeletons::Add(effect, "effect-collect");
    return effect;
}

}  // namespace bopli
