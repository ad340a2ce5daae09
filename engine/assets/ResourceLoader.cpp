/*
 * Joins resource paths to the directory and reads them as text, at once or on a background worker.
 * LoadTextAsync is built on LoadText, so a subclass that overrides LoadText changes both.
 */
#include "engine/assets/ResourceLoader.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/TextFile.h"

namespace bopli {

ResourceLoader::ResourceLoader(std::filesystem::path directory)
    : m_directory(std::move(directory)) {}

std::filesystem::path ResourceLoader::DefaultDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::current_path() : exe.parent_path()) / "resources";
}

Result<std::string> ResourceLoader::LoadTextSync(const std::string& path) const {
    return ReadTextFile(m_directory / path);
}

void ResourceLoader::LoadText(const std::string& path, TextHandler done) {
    // The full path is built now and captured by value, so a later SetDirectory does not affect a
    // read already queued.
    Engine::Current().RunInBackground([file = m_directory / path] { return ReadTextFile(file); },
                                      std::move(done));
}

AsyncResult<Result<std::string>> ResourceLoader::LoadTextAsync(const std::string& path) {
    AsyncResult<Result<std::string>> result;
    LoadText(path, result.Completer());
    return result;
}

}  // namespace bopli
