#pragma once

#include "engine/core/GameObject.h"

namespace bopli {

// Shows or hides an optional part: nothing happens when it is absent.
inline void Show(GameObject* part, bool shown) {
    if (part)
        part->SetActive(shown);
}
inline void Show(Component* part, bool shown) {
    if (part)
        part->gameObject().SetActive(shown);
}

}  // namespace bopli
