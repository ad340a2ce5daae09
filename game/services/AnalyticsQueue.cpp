#include "game/services/AnalyticsQueue.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace bopli {

namespace {

// Whether the file is empty or its last line is whole.
bool EndsWithWholeLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0)
        return true;
    in.seekg(-1, std::ios::end);
    return in.get() == '\n';
}

}  // namespace

AnalyticsQueue::AnalyticsQueue(std::filesystem::path file) : m_file(std::move(file)) {
    if (m_file.empty())
        return;
    m_offsetFile = m_file;
    m_offsetFile += ".sent";
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    // An offset past the end is of a file that started afresh (a crash while it did): it
    // would skip lines of the new one once that grows past it.
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    if (SentOffset() > (error ? 0 : size))
        WriteSentOffset(0);
}

void AnalyticsQueue::Append(const std::string& line) {
    if (m_file.empty()) {
        m_memory += line + '\n';
        return;
    }
    // A line a crash cut short is ended first, so that it does not swallow this one.
    const bool whole = EndsWithWholeLine(m_file);
    std::ofstream out(m_file, std::ios::app | std::ios::binary);
    if (!whole)
        out << '\n';
    out << line << '\n';
    out.flush();
    if (!out)
        Log::Warning("=========Analytics - cannot write {}", m_file.string());
}

std::string AnalyticsQueue::ReadAll() const {
    if (m_file.empty())
        return m_memory;
    std::ifstream in(m_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t AnalyticsQueue::SentOffset() const {
    if (m_file.empty())
        return m_memorySent;
    std::ifstream in(m_offsetFile);
    std::size_t offset = 0;
    // A missing or unreadable offset counts as 0: the whole file is unsent.
    return in >> offset ? offset : 0;
}

void AnalyticsQueue::WriteSentOffset(std::size_t offset) {
    if (m_file.empty()) {
        m_memorySent = offset;
        return;
    }
    // Written aside and renamed over, so that a crash leaves the old offset or the new one.
    std::filesystem::path temporary = m_offsetFile;
    temporary += ".tmp";
    std::ofstream(temporary, std::ios::trunc) << offset << '\n';
    std::error_code error;
    std::filesystem::rename(temporary, m_offsetFile, error);
    if (error)
        Log::Warning("=========Analytics - cannot write {}: {}", m_offsetFile.string(),
                     error.message());
}

AnalyticsQueue::Batch AnalyticsQueue::Unsent(std::size_t maxBytes) const {
    const std::string text = ReadAll();
    std::size_t at = SentOffset();
    if (at > text.size())
        at = 0;  // the file started afresh before its offset did
    // An offset inside a line (a damaged companion) starts that line over: sending it twice
    // costs nothing, as the server keeps each event once.
    if (at > 0 && text[at - 1] != '\n') {
        const std::size_t previous = text.rfind('\n', at - 1);
        at = previous == std::string::npos ? 0 : previous + 1;
    }
    Batch batch;
    std::size_t bytes = 0;
    for (std::size_t end = text.find('\n', at); end != std::string::npos;
         at = end + 1, end = text.find('\n', at)) {
        const std::size_t length = end - at;
        if (!batch.lines.empty() && bytes + length > maxBytes)
            break;
        batch.lines.push_back(text.substr(at, length));
        bytes += length + 1;
        batch.end = end + 1;
    }
    return batch;
}

void AnalyticsQueue::MarkSent(std::size_t end) {
    std::error_code error;
    // Equality with `end` proves that nothing was appended after the batch; otherwise emptying the
    // file would lose those lines.
    const bool compact =
        !m_file.empty() && std::filesystem::file_size(m_file, error) == end && end >= kCompactBytes;
    if (compact) {
        // Emptied before the offset is reset: a crash in between leaves an offset beyond the text,
        // which Unsent reads as 0.
        std::ofstream(m_file, std::ios::trunc | std::ios::binary);
        end = 0;
    }
    WriteSentOffset(end);
}

}  // namespace bopli
