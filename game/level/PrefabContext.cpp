/*
 * Places a prefab's root at its map object's pose and words problems so that they name the object.
 */
#include "game/level/PrefabContext.h"

#include <fmt/format.h>

#include "engine/core/Scene.h"

namespace bopli {

GameObject& PrefabContext::CreateRoot() const {
    GameObject& root = scene.CreateObject(name, parent);
    PlaceAt(root, pose);
    return root;
}

void PrefabContext::Problem(std::string_view what) const {
    // Without a list the message is dropped.
    if (problems)
        problems->push_back(fmt::format("{}: {}", where, what));
}

// The pose's size is not applied; builders read it themselves.
void PlaceAt(GameObject& object, const TiledPose& pose) {
    object.transform().SetLocalPosition(pose.position);
    object.transform().SetLocalRotation(pose.rotation);
}

}  // namespace bopli
