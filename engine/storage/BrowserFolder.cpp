/*
 * Mirrors one folder between the page's in-memory file system and IndexedDB, with the C++ methods
 * as thin wrappers over JavaScript functions. Mounting starts an asynchronous read whose callback
 * moves the state from 1 to 2 or 3, and writes are let through only in state 2. The state and the
 * two write flags live on Module.bopliFolder, shared by all of the functions.
 */
#include "engine/storage/BrowserFolder.h"

#include <emscripten.h>

namespace bopli {

namespace {

// Module.bopliFolder: {state: 1 loading, 2 ready, 3 failed; writing; again}.
EM_JS(void, MountKeptFolder, (const char* path), {
    const folder = UTF8ToString(path);
    const kept = Module.bopliFolder = {state : 1, writing : false, again : false};
    try {
        // The mount point must exist before IDBFS can be mounted on it.
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        console.error("BrowserFolder: cannot mount " + folder + ": " + error);
        kept.state = 3;
        return;
    }
    FS.syncfs(
        true, function(error) {
            if (error)
                console.error("BrowserFolder: cannot read the kept files: " + error);
            kept.state = error ? 3 : 2;
        });
    // A tab put away may be closed without another word: what is pending goes now.
    document.addEventListener(
        "visibilitychange", function() {
            if (document.visibilityState == "hidden" && kept.state == 2)
                _bopliPersistKeptFolder();
        });
});

EM_JS(int, KeptFolderState, (), { return Module.bopliFolder ? Module.bopliFolder.state : 0; });

EM_JS(void, PersistKeptFolder, (), {
    const kept = Module.bopliFolder;
    if (!kept || kept.state != 2)
        return;
    if (kept.writing) {
        // One flag stands for any number of calls: three during a single write lead to one further
        // write, which picks up all their changes.
        kept.again = true;
        return;
    }
    kept.writing = true;
    FS.syncfs(
        false, function(error) {
            kept.writing = false;
            if (error)
                console.error("BrowserFolder: cannot keep the files: " + error);
            if (kept.again) {
                // Cleared before the call, or each finished write would start another without end.
                // writing is already false by now, so the call goes through.
                kept.again = false;
                _bopliPersistKeptFolder();
            }
        });
});

}  // namespace

void BrowserFolder::Mount(const std::filesystem::path& folder) {
    MountKeptFolder(folder.c_str());
}

BrowserFolder::State BrowserFolder::state() {
    // The numbers set in the JavaScript follow the order of the enum, from None at 0 to Failed at
    // 3, so the two must change together.
    return static_cast<State>(KeptFolderState());
}

void BrowserFolder::Persist() {
    PersistKeptFolder();
}

}  // namespace bopli

// For the page's own handlers above.
extern "C" EMSCRIPTEN_KEEPALIVE void bopliPersistKeptFolder() {
    bopli::BrowserFolder::Persist();
}
