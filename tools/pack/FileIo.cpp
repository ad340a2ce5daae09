/*
 * Reads and writes whole files through C streams, turning a failed call into a message with the
 * path and the system's reason. A smart pointer closes the stream on the early returns.
 */
#include "tools/pack/FileIo.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace bopli::pack {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno, so call it straight after the failing call, before another one can change it.
std::string SystemError(std::string_view action, const std::string& path) {
    return fmt::format("cannot {} {}: {}", action, path, std::strerror(errno));
}

}  // namespace

Result<std::string> ReadFile(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return Result<std::string>::Failure(SystemError("open", path));
    std::string contents;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        contents.append(buffer, n);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(file.get()))
        return Result<std::string>::Failure(SystemError("read", path));
    return contents;
}

std::optional<std::string> WriteFile(const std::string& path, std::string_view contents) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return SystemError("create", path);
    const bool written =
        std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts as part of the write.
    // release() gives up ownership first, which prevents a second close.
    if (!written || std::fclose(file.release()) != 0)
        return SystemError("write", path);
    return std::nullopt;
}

}  // namespace bopli::pack
