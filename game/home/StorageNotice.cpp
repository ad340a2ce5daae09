/*
 * Shows a message while the store of saved progress is in any state but Ok. The builder makes a
 * holder that stays active and a box inside it that starts hidden; each frame Update asks the
 * store for its state, turns it into a message and shows or hides the box to match. Nothing is
 * remembered between frames except the box's own active flag.
 */
#include "game/home/StorageNotice.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/OrientationPlacement.h"
#include "game/ui/HudStyle.h"
#include "game/ui/UiBuilder.h"

namespace bopli {

using namespace UiAnchors;

namespace {

constexpr Vector2 kSize{620, 88};
constexpr Vector2 kLandscape{0, -78};
constexpr Vector2 kPortrait{0, -315};

}  // namespace

// The results are string literals, so callers may keep the pointer and must not free it. The
// return after the switch covers a value outside the listed states, which is treated like Ok.
const char* StorageNotice::Message(KeyValueStore::State state) {
    switch (state) {
        case KeyValueStore::State::Ok:
            return nullptr;
        case KeyValueStore::State::SetAside:
            return "Your saved progress was damaged. It was kept aside and a new game began.";
        case KeyValueStore::State::NotSaving:
            return "Progress is not being saved: the disk is full or cannot be written.";
        case KeyValueStore::State::Unavailable:
            return "Saved progress could not be opened: this game will not be kept.";
    }
    return nullptr;
}

void StorageNotice::Update() {
    const char* message = Message(Preferences::Store().state());
    // With no message the old text stays in place, unseen, since the box is hidden just below.
    if (m_text && message)
        m_text->text = message;
    // SetActive is called only when the visibility changes, not on each frame.
    if (m_box && m_box->activeSelf() != (message != nullptr))
        m_box->SetActive(message != nullptr);
}

StorageNotice& BuildStorageNotice(UiBuilder& b, GameObject& canvas) {
    GameObject& holder = b.Node(canvas, "storage-notice", kCentre, kLandscape, kSize);
    auto& placement = holder.AddComponent<OrientationPlacement>();
    placement.landscape = kLandscape;
    placement.portrait = kPortrait;
    GameObject& box = b.Stretched(holder, "box");
    UiBuilder::Fill(box, HudStyle::kInk.WithAlpha(0.92f), 30).raycastTarget = false;
    GameObject& text = b.Text(box, "text", "", 25, kCentre, {}, {kSize.x - 40, kSize.y - 14});
    box.SetActive(false);
    // The component goes on the holder and not on the box it hides, so hiding the box leaves the
    // component's own object active and Update can bring the notice back.
    auto& notice = holder.AddComponent<StorageNotice>();
    notice.m_box = &box;
    notice.m_text = text.GetComponent<ui::Text>();
    return notice;
}

}  // namespace bopli
