#pragma once

#include "engine/core/Component.h"
#include "engine/storage/KeyValueStore.h"

namespace bopli {

class GameObject;
class UiBuilder;

namespace ui {
class Text;
}

// A short notice on the home while the saved progress is not kept as usual: changes are not
// reaching the file, no file could be opened, or a damaged file was set aside for a new game.
// It follows the store each frame, so it goes once saving works again.
class StorageNotice : public Component {
public:
    GameObject* m_box = nullptr;  // shown with the message
    ui::Text* m_text = nullptr;

    void Update() override;

    // The message for the store's state; null when there is nothing to tell.
    static const char* Message(KeyValueStore::State state);
};

// The notice on the home's canvas, between the ball and the play button; hidden.
StorageNotice& BuildStorageNotice(UiBuilder& b, GameObject& canvas);

}  // namespace bopli
