#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace bopli::fuzz {

// Writes an input for a parser that reads files into a private directory, made on first use and
// removed at exit. The directory is emptied first, so nothing an earlier input left there (such
// as a store file moved aside) carries over. Returns the file's path.
std::filesystem::path WriteScratchFile(std::string_view name, std::span<const uint8_t> bytes);

}  // namespace bopli::fuzz
