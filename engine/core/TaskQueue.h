#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bopli {

// Work for the main thread, posted from any thread and run at the start of a frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> task);
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

// A few background threads for long work (reading, decryption, decoding); web requests have
// a thread of their own (WebTransfers). Where the platform has no threads (a page without
// shared memory) the pool has none, and each piece of work runs within Submit.
class WorkerPool {
public:
    static constexpr bool kThreadsAvailable =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

    explicit WorkerPool(unsigned threads = 2);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();  // finishes the queued work, then joins

    void Submit(std::function<void()> work);
    // Blocks until every submitted piece of work has finished.
    void WaitIdle();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    int m_busy = 0;
    std::deque<std::function<void()>> m_work;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace bopli
