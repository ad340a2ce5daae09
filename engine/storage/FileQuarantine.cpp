/*
 * Moves a database file and its companions aside under one free timestamped name. MoveAsideBadFile
 * picks a target for which no part is taken, then renames the main file first and the companions
 * after it, stopping at the first error.
 */
#include "engine/storage/FileQuarantine.h"

#include <fmt/chrono.h>

#include <ctime>
#include <string>

namespace bopli {

namespace {

namespace fs = std::filesystem;

constexpr const char* kParts[] = {"", "-wal", "-shm"};

fs::path WithSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

// True when any part of a quarantine name is taken (or cannot be checked).
bool IsTaken(const fs::path& target, std::error_code& error) {
    for (const char* part : kParts) {
        if (fs::exists(WithSuffix(target, part), error) || error) {
            return true;
        }
    }
    return false;
}

}  // namespace

fs::path MoveAsideBadFile(const fs::path& file, std::error_code& error) {
    error.clear();
    const std::string stem = fmt::format("{}.corrupt-{:%Y%m%d-%H%M%S}", file.string(),
                                         fmt::localtime(std::time(nullptr)));
    fs::path target = stem;
    for (int counter = 2; IsTaken(target, error); ++counter) {
        // IsTaken also answers true when a check fails, so the error is told apart from a taken
        // name here.
        if (error) {
            return {};
        }
        target = fmt::format("{}-{}", stem, counter);
    }
    for (const char* part : kParts) {
        const fs::path from = WithSuffix(file, part);
        // A missing companion is skipped; the main file is not tested, so its absence surfaces as
        // a rename error.
        if (*part != '\0' && !fs::exists(from, error)) {
            if (error) {
                return {};
            }
            continue;
        }
        fs::rename(from, WithSuffix(target, part), error);
        if (error) {
            return {};
        }
    }
    return target;
}

}  // namespace bopli
