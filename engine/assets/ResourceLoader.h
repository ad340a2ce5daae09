#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/AsyncResult.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"

namespace bopli {

// Text resources by path ("bundles/levels") under the resource directory the build writes.
// Fetch it with Engine::Current().System<ResourceLoader>(); tests may add a subclass instead.
class ResourceLoader : public EngineSystem {
public:
    using TextHandler = std::function<void(Result<std::string>)>;

    explicit ResourceLoader(std::filesystem::path directory = DefaultDirectory());

    // "resources" beside the running executable.
    static std::filesystem::path DefaultDirectory();

    const std::filesystem::path& directory() const { return m_directory; }
    void SetDirectory(std::filesystem::path directory) { m_directory = std::move(directory); }

    // Failures name the file and the system's reason.
    Result<std::string> LoadTextSync(const std::string& path) const;
    // Reads on a worker; `done` runs on the main thread.
    virtual void LoadText(const std::string& path, TextHandler done);
    AsyncResult<Result<std::string>> LoadTextAsync(const std::string& path);

private:
    std::filesystem::path m_directory;
};

}  // namespace bopli
