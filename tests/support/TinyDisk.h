#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bopli::test {

// A small file system of the test's own (tmpfs) on a fresh directory, to be filled to the last
// byte. Mounting needs root; without it Mount() gives null and the test skips.
class TinyDisk {
public:
    static constexpr const char* kCannotMount = "cannot mount a tmpfs here (needs root)";

    static std::unique_ptr<TinyDisk> Mount(std::size_t bytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bopli-tiny-disk-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return nullptr;
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", pattern.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            std::filesystem::remove(pattern);
            return nullptr;
        }
        return std::unique_ptr<TinyDisk>(new TinyDisk(pattern));
    }

    ~TinyDisk() {
        umount2(m_path.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Takes every free byte: writes a filler file until the disk refuses more.
    void Fill() {
        std::FILE* filler = std::fopen((m_path / kFiller).c_str(), "ab");
        const std::vector<char> block(4096, 'x');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        // What no block fits in, byte by byte.
        while (filler && std::fputc('x', filler) != EOF && std::fflush(filler) == 0) {
        }
        if (filler)
            std::fclose(filler);
    }
    void Free() { std::filesystem::remove(m_path / kFiller); }

private:
    static constexpr const char* kFiller = "filler";

    explicit TinyDisk(std::filesystem::path path) : m_path(std::move(path)) {}

    std::filesystem::path m_path;
};

}  // namespace bopli::test
