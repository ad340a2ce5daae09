/*
 * Layers uncommitted changes over a SQLite table: setters and deletes touch only pending_ and
 * clearPending_, reads look there before the table, and Save hands both to the table in one
 * commit. Open works through a chain of fallbacks, from a shared file to a fresh one, exclusive
 * use, read-only use and finally no usable table. The flags it sets along the way, together with
 * the results of later commits, decide what state() reports.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/storage/FileQuarantine.h"
#include "engine/storage/KeyValueTable.h"

#ifdef __EMSCRIPTEN__
#include "engine/storage/BrowserFolder.h"
#endif

namespace bopli {

namespace {

using Status = KeyValueTable::OpenStatus;
using Sharing = KeyValueTable::Sharing;

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<KeyValueTable> table, std::filesystem::path file)
    : table_(std::move(table)), file_(std::move(file)) {}

KeyValueStore::~KeyValueStore() = default;

std::optional<StoredValue> KeyValueStore::Lookup(const std::string& key) const {
    // A pending deletion is an entry holding nullopt, so it is returned as absent here without
    // asking the table.
    if (const auto it = pending_.find(key); it != pending_.end()) {
        return it->second;
    }
    // After DeleteAll the table still holds its old rows until Save, so they are hidden. With a =
    // 1 stored, DeleteAll and then SetInt("b", 2) make a absent and b 2.
    if (clearPending_ || !table_) {
        return std::nullopt;
    }
    return table_->Find(key);
}

template <typename T>
T KeyValueStore::Get(const std::string& key, const T& defaultValue) const {
    std::optional<StoredValue> value = Lookup(key);
    // No conversion between types is tried: after SetInt("v", 3), GetFloat("v", 0.5f) gives 0.5.
    if (value && std::holds_alternative<T>(*value)) {
        return std::get<T>(std::move(*value));
    }
    return defaultValue;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
    std::error_code ignored;  // a missing directory shows up as an open failure below
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string name = file.string();
    // An empty file is only reported; it is still opened like any other.
    if (std::filesystem::is_regular_file(file, ignored) &&
        std::filesystem::file_size(file, ignored) == 0) {
        Log::Warning("preferences file {} is empty; starting from defaults", name);
    }
    KeyValueTable::OpenResult result = KeyValueTable::Open(name);
    bool setAside = false;
    if (result.status == Status::BadFile) {
        std::error_code error;
        const std::filesystem::path moved = MoveAsideBadFile(file, error);
        if (error) {
            Log::Error(
                "preferences file {} is unreadable ({}) and could not be moved aside ({}); "
                "using defaults, changes will not be saved",
                name, result.error, error.message());
            // Without a table the bad file stays where it is, untouched, and Save returns false.
            return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, file));
        }
        Log::Warning(
            "preferences file {} was unreadable ({}); moved it to {} and started from "
            "defaults",
            name, result.error, moved.string());
        // Replaces the first result, so the fallbacks below judge the fresh file and not the one
        // moved away.
        result = KeyValueTable::Open(name);
        setAside = true;
    }
    // The narrower ways of opening are tried only when a file exists, as they serve to reach
    // values already saved.
    if (result.status == Status::Failed && std::filesystem::exists(file, ignored)) {
        KeyValueTable::OpenResult alone = KeyValueTable::Open(name, Sharing::Exclusive);
        if (alone.status == Status::Ok) {
            Log::Warning(
                "preferences file {} cannot be shared ({}); opened for this process alone, "
                "changes are saved once the file takes them",
                name, result.error);
            auto store =
                std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(alone.table), file));
            // Set before any commit has been tried, so state() reports NotSaving until a commit
            // really writes.
            store->unsaved_ = true;
            store->setAside_ = setAside;
            return store;
        }
        KeyValueTable::OpenResult reading = KeyValueTable::OpenReadOnly(name);
        if (reading.status == Status::Ok) {
            Log::Warning(
                "preferences file {} cannot be written ({}); reading it as it is, changes will "
                "not be saved",
                name, result.error);
            auto store =
                std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(reading.table), file));
            store->readOnly_ = true;
            store->setAside_ = setAside;
            return store;
        }
    }
    if (result.status != Status::Ok) {
        Log::Error("could not open preferences file {} ({}); changes will not be saved", name,
                   result.error);
    }
    auto store = std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(result.table), file));
    store->setAside_ = setAside;
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    KeyValueTable::OpenResult result = KeyValueTable::Open(":memory:");
    if (result.status != Status::Ok) {
        Log::Error("could not create in-memory preferences ({})", result.error);
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(result.table), {}));
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    pending_.insert_or_assign(key, value);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    pending_.insert_or_assign(key, value);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    pending_.insert_or_assign(key, value);
}

std::string KeyValueStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return Lookup(key).has_value();
}

void KeyValueStore::DeleteKey(const std::string& key) {
    // Erasing the entry instead would let the table's value show through again.
    pending_.insert_or_assign(key, std::nullopt);
}

void KeyValueStore::DeleteAll() {
    // Earlier writes are dropped along with the table's rows, while those made after this call go
    // into pending_ and stay visible.
    pending_.clear();
    clearPending_ = true;
}

std::pair<std::string, int> KeyValueStore::durability() const {
    return table_ ? table_->Durability() : std::pair<std::string, int>{"", -1};
}

bool KeyValueStore::Save() {
    // Comes before the check for pending changes, so a store that cannot save reports failure even
    // when nothing has changed.
    if (!table_ || readOnly_) {
        return false;
    }
    if (pending_.empty() && !clearPending_) {
        // No commit is made here, so a Save without changes leaves unsaved_ as it was.
        return true;
    }
    std::string error;
    if (!table_->Commit(clearPending_, pending_, error)) {
        Log::Error("could not save preferences to {}: {}",
                   file_.empty() ? std::string("memory") : file_.string(), error);
        unsaved_ = true;
        return false;
    }
    // Reached only after a successful commit; a failed one returns above with the pending changes
    // and the clear intact, so the next Save tries both again.
    pending_.clear();
    clearPending_ = false;
    // A commit can succeed without having written, and then the NotSaving state has to stay.
    if (table_->lastCommitWrote()) {
        unsaved_ = false;
    }
#ifdef __EMSCRIPTEN__
    // Only starts the copy, or queues it behind one under way; a failure there is logged later and
    // does not change the result returned here.
    BrowserFolder::Persist();  // the page's files reach the browser's storage
#endif
    return true;
}

KeyValueStore::State KeyValueStore::state() const {
    if (!table_) {
        return State::Unavailable;
    }
    // Checked before setAside_, so a fresh store whose changes do not reach the file reports
    // NotSaving, and SetAside shows only once saving works.
    if (readOnly_ || unsaved_) {
        return State::NotSaving;
    }
    return setAside_ ? State::SetAside : State::Ok;
}

}  // namespace bopli
