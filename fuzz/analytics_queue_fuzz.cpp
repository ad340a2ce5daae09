// Fuzz target for the analytics queue as a crash or another program may leave it on disk: the
// input's first line is the ".sent" companion, the rest the queue file. Whatever they hold, the
// unsent lines come out whole, in batches that always move on, as a body the server can read;
// and an event queued afterwards is sent as it was written.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/ScratchFile.h"
#include "game/services/AnalyticsQueue.h"
#include "game/services/AnalyticsUploader.h"

namespace {

using namespace bopli;
using fuzz::Check;

constexpr const char* kEvent = R"({"id":"fuzz-1","name":"LEVEL_START"})";

// Takes every batch; the lines of the last one.
std::vector<std::string> Drain(AnalyticsQueue& queue, std::size_t fileBytes) {
    std::vector<std::string> last;
    std::size_t sent = 0;
    for (std::size_t round = 0;; ++round) {
        Check(round <= fileBytes + 1, "draining ends");
        const AnalyticsQueue::Batch batch = queue.Unsent(AnalyticsUploader::kBatchBytes);
        if (batch.lines.empty())
            return last;
        Check(batch.end > sent || round == 0, "each batch moves on");
        Check(batch.end <= fileBytes, "a batch ends within the file");
        for (const std::string& line : batch.lines)
            Check(line.find('\n') == std::string::npos, "lines come out whole");
        const auto body =
            nlohmann::json::parse(AnalyticsUploader::BatchBody(batch.lines), nullptr, false);
        Check(body.is_object() && body["events"].is_array(), "a batch is a body");
        for (const auto& event : body["events"])
            Check(event.is_object(), "a batch sends events only");
        queue.MarkSent(batch.end);
        sent = batch.end;
        last = batch.lines;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const std::size_t newline = std::min(input.find('\n'), input.size());
    const std::string_view sent = input.substr(0, newline);
    const std::string_view queued = input.substr(std::min(newline + 1, input.size()));

    const auto file = fuzz::WriteScratchFile(
        "analytics.jsonl", {reinterpret_cast<const uint8_t*>(queued.data()), queued.size()});
    std::ofstream(file.string() + ".sent", std::ios::binary) << sent;

    AnalyticsQueue queue(file);
    Drain(queue, queued.size());
    queue.Append(kEvent);
    const std::vector<std::string> last = Drain(queue, queued.size() + 64);
    Check(!last.empty() && last.back() == kEvent, "an event queued after a damaged file is sent");
    return 0;
}
