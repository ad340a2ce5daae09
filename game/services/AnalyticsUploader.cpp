/*
 * Writes each logged event to the queue as a JSON line and sends the queue to the server in
 * batches. OnEvent only appends; Update decides when to send, and Upload keeps one request in
 * flight at a time. Queue lines are marked as sent only after an answer that Taken accepts, so a
 * failed upload leaves them for the next try. Flush sends one batch synchronously, outside that
 * schedule.
 */
#include "game/services/AnalyticsUploader.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/net/WebClient.h"
#include "game/core/Settings.h"

namespace bopli {

namespace {

constexpr double kFlushTimeoutSeconds = 2;

// Wall-clock time, so that events from different runs can be put in order; it can jump when the
// system clock is set.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Two digits a byte with a leading zero, so 10 becomes "0a" and 8 bytes give 16 characters.
std::string RandomHex(std::size_t bytes) {
    std::string hex;
    for (uint8_t byte : crypto::RandomBytes(bytes))
        hex += fmt::format("{:02x}", byte);
    return hex;
}

// Integer parameters go out as numbers, text ones as text.
nlohmann::json ParameterValue(const std::string& value, bool integer) {
    return integer ? nlohmann::json(std::stoll(value)) : nlohmann::json(value);
}

}  // namespace

void AnalyticsUploader::Awake() {
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    if (!instance)
        instance = this;
    // The sequence starts again with each run, so this random prefix is what keeps event ids apart
    // between runs.
    m_runId = RandomHex(8);
    Listen(Analytics::loggedEvent, this, &AnalyticsUploader::OnEvent);
}

void AnalyticsUploader::OnDestroy() {
    *m_alive = false;
    if (instance == this)
        instance = nullptr;
}

void AnalyticsUploader::OnEvent(const AnalyticsEvent& event) {
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [name, value] : event.parameters)
        parameters[name] = ParameterValue(value, event.integerParameters);
    // Ids count from 1 within a run, as in "<run id>-1". The id is stored with the line, so a
    // resend carries the same one and the server can tell.
    const nlohmann::json line = {{"id", fmt::format("{}-{}", m_runId, ++m_sequence)},
                                 {"service", event.service},
                                 {"name", event.name},
                                 {"time", NowMs()},
                                 {"parameters", parameters}};
    // dump() without an indent escapes line breaks inside strings, which keeps the event on the
    // single line that the queue expects.
    m_queue.Append(line.dump());
}

void AnalyticsUploader::Update() {
    // Unscaled time keeps uploads going while the game is paused. The wait also runs down during a
    // request or with online services off, so sending resumes at once afterwards.
    m_wait -= Time::unscaledDeltaTime();
    if (m_wait > 0 || m_inFlight || !Settings::Current().onlineServices)
        return;
    // Set before the upload, so an empty queue is looked at again only after the wait.
    m_wait = m_retrySeconds;
    Upload();
}

bool AnalyticsUploader::MakeRequest(WebRequest& request, std::size_t& end) const {
    const AnalyticsQueue::Batch batch = m_queue.Unsent(kBatchBytes);
    if (batch.lines.empty())
        return false;
    const Settings& settings = Settings::Current();
    request.method = "POST";
    request.url = settings.leaderboardAddress + "/events?package_name=" +
                  WebClient::EscapeQueryValue(settings.applicationIdentifier);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = BatchBody(batch.lines);
    request.caFile = settings.leaderboardCaFile;
    // Events appended during the upload lie after this offset and stay pending.
    end = batch.end;
    return true;
}

std::string AnalyticsUploader::BatchBody(const std::vector<std::string>& lines) {
    nlohmann::json events = nlohmann::json::array();
    for (const std::string& line : lines) {
        // With exceptions off, a broken line parses to a discarded value, which is not an object.
        // The batch's end still covers that line, so it is not read again once the batch is taken.
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object())
            events.push_back(std::move(event));  // a line a crash cut short is left out
    }
    // The double braces make an object with the key "events"; a single pair would make an array.
    return nlohmann::json{{"events", std::move(events)}}.dump();
}

bool AnalyticsUploader::Taken(long status, const std::string& body) const {
    if (status == 200)
        return true;
    // A refusal of the batch itself will not change on a resend: it is dropped, and said so.
    if (status == 400 || status == 413) {
        Log::Error("=========Analytics - the server refused a batch::{}",
                   WebClient::LogExcerpt(body));
        return true;
    }
    // Any other status, even another success code, keeps the batch for a later try.
    return false;
}

void AnalyticsUploader::Upload() {
    WebRequest request;
    std::size_t end = 0;
    if (!MakeRequest(request, end))
        return;
    m_inFlight = true;
    WebClient::Send(std::move(request), [this, alive = m_alive, end](WebResponse response) {
        if (!*alive)
            return;
        m_inFlight = false;
        if (response.received && Taken(response.status, response.body)) {
            m_queue.MarkSent(end);
            m_retrySeconds = kUploadSeconds;
            m_wait = 0;  // more may be pending
            return;
        }
        Log::Warning("=========Analytics - upload failed::{}",
                     response.received ? fmt::format("HTTP {}", response.status) : response.error);
        // m_wait already holds the previous delay, so with quick failures the tries come 5, 10,
        // 20, 40 and then 60 seconds apart.
        m_retrySeconds = std::min(m_retrySeconds * 2, kMaxRetrySeconds);
    });
}

// An upload still in flight is sent again: the server keeps each event once.
void AnalyticsUploader::Flush() {
    if (!Settings::Current().onlineServices)
        return;
    WebRequest request;
    std::size_t end = 0;
    if (!MakeRequest(request, end))
        return;
    // The call blocks, so a short timeout keeps an unreachable server from holding up the quit.
    request.timeoutSeconds = kFlushTimeoutSeconds;
    const WebResponse response = WebClient::Perform(request);
    if (response.received && Taken(response.status, response.body))
        m_queue.MarkSent(end);
}

}  // namespace bopli
