#pragma once

#include <filesystem>
#include <system_error>

namespace bopli {

// Renames a bad database file, with its -wal and -shm companions, to an unused name beside it:
// "NAME.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3"... appended if that name is taken. Existing
// files are never replaced. Returns the new name of the main file, or empty with error set.
std::filesystem::path MoveAsideBadFile(const std::filesystem::path& file, std::error_code& error);

}  // namespace bopli
