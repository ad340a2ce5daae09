#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/storage/StoredValue.h"

namespace bopli {

class KeyValueTable;

// Persistent typed preferences on SQLite. Writes are held in memory, visible to reads, until
// Save() commits them all in one durable transaction; destroying the store drops unsaved writes.
// A key read as another type than it was stored with gives the default. Main thread only.
class KeyValueStore {
public:
    // What became of the saved file, for the player to be told.
    enum class State {
        Ok,           // read from its file, and saving to it
        SetAside,     // the file was unreadable: moved aside intact, a fresh store in its place
        NotSaving,    // read from its file, but changes do not reach it (yet)
        Unavailable,  // no file could be used: the store lives in memory only
    };

    // Opens or creates the store file, creating parent directories. A bad file is moved aside
    // and a fresh store created. A file whose shared memory cannot be made (a full disk) is
    // opened for this process alone: read, and saved to once the disk takes the changes. A file
    // that can be read but not written is read as it is; if no file can be used, the store
    // lives in memory only. In the last two cases Save() fails. Each fallback is said once in
    // the log. Never returns null.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    // A store without a file, for tests.
    static std::unique_ptr<KeyValueStore> InMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // The value as stored, of whichever type; empty when absent.
    std::optional<StoredValue> GetValue(const std::string& key) const { return Lookup(key); }
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // How commits reach the disk: SQLite's journal mode ("wal") and synchronous level (2 is
    // FULL); empty and -1 without a file.
    std::pair<std::string, int> durability() const;

    // Commits all pending writes atomically and durably. On failure logs an error, keeps the
    // pending writes for a later retry and returns false.
    bool Save();

    State state() const;

private:
    KeyValueStore(std::unique_ptr<KeyValueTable> table, std::filesystem::path file);

    std::optional<StoredValue> Lookup(const std::string& key) const;
    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;

    std::unique_ptr<KeyValueTable> table_;  // null when nothing can be persisted
    std::filesystem::path file_;
    PendingChanges pending_;
    bool clearPending_ = false;  // DeleteAll() since the last Save()
    bool readOnly_ = false;      // the file is read, never written
    bool unsaved_ = false;       // no write has reached the file since the last failure
    bool setAside_ = false;      // the file found was moved aside
};

}  // namespace bopli
