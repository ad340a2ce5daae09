#pragma once

#include <filesystem>

namespace bopli {

// A folder of the page's in-memory file system whose files are kept in the browser's IndexedDB
// (emscripten's IDBFS), so that they outlive reloads and closed tabs. Mount() starts reading the
// kept files in; until state() is Ready nothing may be read or written there. Persist() writes
// the folder's changes back; calls while a write is going on make one more write after it.
class BrowserFolder {
public:
    enum class State { None, Loading, Ready, Failed };

    static void Mount(const std::filesystem::path& folder);
    static State state();
    // Does nothing unless the folder is Ready.
    static void Persist();
};

}  // namespace bopli
