#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bopli {

// The analytics events not yet taken by the server, oldest first: a JSON-lines file (one
// event a line, kept as the record of what the game sent) and beside it the offset of the
// first line not sent yet. Without a file (runs that keep nothing) the lines live in memory.
// A line cut short by a crash is skipped.
class AnalyticsQueue {
public:
    static constexpr std::size_t kCompactBytes = 1 << 20;

    // Empty: in memory only.
    explicit AnalyticsQueue(std::filesystem::path file = {});

    void Append(const std::string& line);

    struct Batch {
        std::vector<std::string> lines;
        std::size_t end = 0;  // the offset after the last line of the batch
    };
    // Unsent lines, whole, up to about `maxBytes`; at least one when any is pending.
    Batch Unsent(std::size_t maxBytes) const;
    // The lines before `end` were taken. A file that is all sent and large starts afresh.
    void MarkSent(std::size_t end);

    const std::filesystem::path& file() const { return m_file; }

private:
    std::string ReadAll() const;
    std::size_t SentOffset() const;
    void WriteSentOffset(std::size_t offset);

    std::filesystem::path m_file;
    std::filesystem::path m_offsetFile;
    std::string m_memory;
    std::size_t m_memorySent = 0;
};

}  // namespace bopli
