/*
 * Hands closures from one thread to another through containers guarded by a mutex. A queue
 * collects tasks until somebody drains them, while a pool's threads take work in the order
 * submitted. Locks cover the containers and counters but are released before a closure runs, so a
 * closure may itself post or submit more.
 */
#include "engine/core/TaskQueue.h"

namespace bopli {

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(m_mutex);
        // Tasks posted while this batch runs land in the emptied m_tasks and wait for the next
        // Drain.
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks)
        task();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.empty();
}

WorkerPool::WorkerPool(unsigned threads) {
    if (!kThreadsAvailable)
        return;
    for (unsigned i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (auto& t : m_threads)
        t.join();
}

void WorkerPool::Submit(std::function<void()> work) {
    if (m_threads.empty()) {
        work();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }
    m_wake.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_work.empty() && m_busy == 0; });
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_work.empty(); });
            // Stopping alone does not end a thread; the queue must be empty too.
            if (m_work.empty())
                return;
            work = std::move(m_work.front());
            m_work.pop_front();
            // Counted under the same lock as the pop, so WaitIdle cannot mistake work just taken
            // for work finished.
            ++m_busy;
        }
        work();
        {
            std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_idle.notify_all();
    }
}

}  // namespace bopli
