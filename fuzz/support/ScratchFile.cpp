/*
 * Gives parsers that take a path a real file to open: one temporary directory serves the whole
 * process, and each call replaces its contents, so a path returned earlier no longer holds its old
 * input.
 */
#include "fuzz/support/ScratchFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bopli::fuzz {

namespace {

namespace fs = std::filesystem;

struct ScratchDirectory {
    fs::path path;

    ScratchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "bopli-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer.
        if (!mkdtemp(pattern.data())) {
            std::perror("cannot make a scratch directory");
            std::abort();
        }
        path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(path, ignored);
    }
};

}  // namespace

fs::path WriteScratchFile(std::string_view name, std::span<const uint8_t> bytes) {
    static const ScratchDirectory directory;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory.path))
        fs::remove_all(entry.path());
    const fs::path file = directory.path / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failed write shows in the check below.
    out.close();
    if (!out) {
        std::perror(file.c_str());
        std::abort();
    }
    return file;
}

}  // namespace bopli::fuzz
