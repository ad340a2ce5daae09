#include "engine/assets/ResourceLoader.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"

namespace bopli {

ResourceLoader::ResourceLoader(std::filesystem::path directory)
    : m_directory(std::move(directory)) {}

std::filesystem::path ResourceLoader::DefaultDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::current_path() : exe.parent_path()) / "resources";
}

Result<std::string> ResourceLoader::ReadFile(const std::filesystem::path& file) {
    using R = Result<std::string>;
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return R::Failure(fmt::format("cannot read {}: it is a folder", file.string()));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return R::Failure(fmt::format("cannot open {}: {}", file.string(), std::strerror(errno)));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return R::Failure(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
    return text.str();
}

Result<std::string> ResourceLoader::LoadTextSync(const std::string& path) const {
    return ReadFile(m_directory / path);
}

void ResourceLoader::LoadText(const std::string& path, TextHandler done) {
    Engine::Current().RunInBackground([file = m_directory / path] { return ReadFile(file); },
                                      std::move(done));
}

AsyncResult<Result<std::string>> ResourceLoader::LoadTextAsync(const std::string& path) {
    AsyncResult<Result<std::string>> result;
    LoadText(path, result.Completer());
    return result;
}

}  // namespace bopli
