#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskQueue.h"

namespace bopli {

// Owns the scenes, the routines and the systems, and runs frames in this order:
// input, Start, fixed steps (fixed updates, physics), updates, routines, tweens,
// late updates, destroys, scene switch, render. One engine is current at a time.
class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    SceneManager& scenes() { return *m_scenes; }
    Scene& activeScene() { return m_scenes->activeScene(); }
    RoutineScheduler& routines() { return m_routines; }
    MainThreadQueue& mainThread() { return m_mainThread; }

    // Runs work on a worker thread and its result handler on the main thread.
    template <typename Work, typename Done>
    void RunInBackground(Work work, Done done) {
        m_workers.Submit([this, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<decltype(work())>(work());
            m_mainThread.Post(
                [done = std::move(done), result]() mutable { done(std::move(*result)); });
        });
    }

    // Headless runs: each frame first waits for the background work of earlier frames, so a
    // run is the same whatever the machine's speed. Web requests are not such work: their
    // answers come when the server gives them (WebTransfers).
    void SetWaitForBackgroundWork(bool wait) { m_waitForBackground = wait; }

    // The system of type T, created on first use.
    template <typename T>
    T& System() {
        for (auto& s : m_systems) {
            if (auto* t = dynamic_cast<T*>(s.get()))
                return *t;
        }
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(std::move(owned));
        return ref;
    }
    template <typename T>
    T* FindSystem() const {
        for (auto& s : m_systems) {
            if (auto* t = dynamic_cast<T*>(s.get()))
                return t;
        }
        return nullptr;
    }
    void AddSystem(std::unique_ptr<EngineSystem> system);

    // One frame of the given real length.
    void Frame(float unscaledDelta);
    // Headless: frames of exactly 1/60 s.
    void RunFrames(int frames);
    void RunSeconds(float seconds);

    void Quit();
    bool quitRequested() const { return m_quit; }
    Event<> quitEvent;
    Event<bool> pauseEvent;
    Event<bool> focusEvent;

private:
    // By index, with sorting held back: a system may be created while the systems run.
    template <typename Fn>
    void ForEachSystem(Fn fn) {
        ++m_systemPasses;
        for (std::size_t i = 0; i < m_systems.size(); ++i)
            fn(*m_systems[i]);
        if (--m_systemPasses == 0 && m_systemsUnsorted)
            SortSystems();
    }
    void SortSystems();

    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    int m_systemPasses = 0;
    bool m_systemsUnsorted = false;
    RoutineScheduler m_routines;
    MainThreadQueue m_mainThread;
    std::unique_ptr<SceneManager> m_scenes;
    WorkerPool m_workers;
    float m_fixedAccumulator = 0;
    bool m_quit = false;
    bool m_waitForBackground = false;
    Engine* m_previous;
};

}  // namespace bopli
