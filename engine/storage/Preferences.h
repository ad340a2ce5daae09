#pragma once

#include <memory>

#include "engine/storage/KeyValueStore.h"

namespace bopli {

// The process-wide preference store the game saves its progress in. Until a file store is
// installed at boot, an in-memory store stands in.
class Preferences {
public:
    static KeyValueStore& Store();
    static void Use(std::unique_ptr<KeyValueStore> store);
};

}  // namespace bopli
