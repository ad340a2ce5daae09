/*
 * Holds the process-wide store in a function-local static, filled on first use; Use destroys the
 * store it replaces, ending references taken earlier.
 */
#include "engine/storage/Preferences.h"

namespace bopli {

namespace {
std::unique_ptr<KeyValueStore>& Slot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore& Preferences::Store() {
    if (!Slot())
        Slot() = KeyValueStore::InMemory();
    return *Slot();
}

void Preferences::Use(std::unique_ptr<KeyValueStore> store) {
    Slot() = std::move(store);
}

}  // namespace bopli
