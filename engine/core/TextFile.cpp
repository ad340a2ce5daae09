/*
 * Loads a whole file through one stream and turns a failure into a message made of the path and
 * the reason.
 */
#include "engine/core/TextFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bopli {

Result<std::string> ReadTextFile(const std::filesystem::path& file) {
    using R = Result<std::string>;
    std::error_code error;
    // If the check itself fails, error absorbs it, the result is false and the open below reports
    // the problem.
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

}  // namespace bopli
