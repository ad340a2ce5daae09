#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Analytics.h"
#include "game/services/AnalyticsQueue.h"

namespace bopli {

struct WebRequest;

// The analytics sinks beyond the log: every event goes into the queue file at once, and from
// there in batches to bopli-server's POST /events whenever the server can be reached. Nothing
// is lost offline; an event sent twice (an answer that never arrived) is stored once by the
// server, which knows events by their ids. Lives on an object that survives scene changes.
class AnalyticsUploader : public Component {
public:
    static constexpr float kUploadSeconds = 5;
    static constexpr float kMaxRetrySeconds = 60;
    static constexpr std::size_t kBatchBytes = 3000;  // within the server's body limit

    static inline AnalyticsUploader* instance = nullptr;

    // Before the object is activated: where the queue lives (none: in memory).
    void SetQueueFile(std::filesystem::path file) { m_queue = AnalyticsQueue(std::move(file)); }
    const AnalyticsQueue& queue() const { return m_queue; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The body of POST /events for queued lines: the events they hold, as one JSON object.
    static std::string BatchBody(const std::vector<std::string>& lines);

    // Sends what is pending now and waits for the answer (at most a couple of seconds); the
    // game calls it as it quits.
    void Flush();

private:
    void OnEvent(const AnalyticsEvent& event);
    void Upload();
    // The request for the pending batch, or none when nothing is pending.
    bool MakeRequest(WebRequest& request, std::size_t& end) const;
    // Whether the server took the batch (or refused it for good).
    bool Taken(long status, const std::string& body) const;

    AnalyticsQueue m_queue;
    std::string m_runId;
    std::int64_t m_sequence = 0;
    bool m_inFlight = false;
    float m_wait = 0;
    float m_retrySeconds = kUploadSeconds;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace bopli
