/*
 * Drives the frame loop and tracks the current engine. A new engine becomes current and its
 * destructor restores the one before it, so nested engines must be destroyed in reverse order of
 * creation. Frame advances the clock before anything else, and fixed steps draw on an accumulator,
 * which keeps their length constant whatever the frame's length.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace bopli {

namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine(uint64_t seed) : m_scenes(std::make_unique<SceneManager>()), m_previous(g_current) {
    g_current = this;
    Time::Reset();
    Random::Shared().Seed(seed);
}

Engine::~Engine() {
    m_scenes.reset();  // components may still reach the systems while they are destroyed
    m_systems.clear();
    // Restored last, so that Engine::Current() still returns this engine while its scenes and
    // systems are being destroyed.
    g_current = m_previous;
}

Engine& Engine::Current() {
    assert(g_current && "no engine");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    m_systems.push_back(std::move(system));
    // Sorting during a pass would move systems under ForEachSystem's index, so that one could be
    // skipped or run twice. The outermost pass sorts when it ends.
    if (m_systemPasses > 0)
        m_systemsUnsorted = true;
    else
        SortSystems();
}

void Engine::SortSystems() {
    // A stable sort keeps systems of equal Order() in the order they were added.
    std::stable_sort(m_systems.begin(), m_systems.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    m_systemsUnsorted = false;
}

void Engine::Frame(float unscaledDelta) {
    Time::Advance(unscaledDelta);
    // Waiting comes before the drain, so results posted by the finished work are handled in this
    // frame.
    if (m_waitForBackground)
        m_workers.WaitIdle();
    m_mainThread.Drain();
    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
    m_scenes->ForEachScene([](Scene& scene) { scene.RunStarts(); });

    m_fixedAccumulator += Time::deltaTime();
    constexpr float dt = Time::kFixedDeltaTime;
    // The small tolerance keeps float rounding from putting off a step that is just due. With 0.2
    // s accumulated and steps of 1/60 s, 12 are due: 8 run, and the remaining 4 are dropped below.
    // A remainder of up to one step carries over.
    for (int steps = 0; m_fixedAccumulator >= dt - 1e-6f && steps < kMaxFixedStepsPerFrame;
         ++steps) {
        m_fixedAccumulator -= dt;
        Time::SetInFixedStep(true);
        m_scenes->ForEachScene([](Scene& scene) { scene.RunFixedUpdates(); });
        ForEachSystem([](EngineSystem& s) { s.FixedStep(dt); });
        Time::SetInFixedStep(false);
    }
    if (m_fixedAccumulator > dt)
        m_fixedAccumulator = 0;  // drop what a slow frame could not run

    m_scenes->ForEachScene([](Scene& scene) { scene.RunUpdates(); });
    m_routines.Tick();
    ForEachSystem([](EngineSystem& s) { s.Update(Time::deltaTime()); });
    m_scenes->ForEachScene([](Scene& scene) { scene.RunLateUpdates(); });
    m_scenes->ForEachScene([](Scene& scene) { scene.FlushDestroyed(); });
    m_scenes->ApplyPendingLoad();
    ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !m_quit; ++i)
        Frame(Time::kFixedDeltaTime);
}

void Engine::RunSeconds(float seconds) {
    // Rounds to the nearest frame, so 0.1 s is 6 frames even if the division lands just under 6.
    RunFrames(static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5f));
}

void Engine::Quit() {
    if (m_quit)
        return;
    // Set before raising, so a handler that calls Quit again returns at once and the event is
    // raised once.
    m_quit = true;
    quitEvent.Raise();
}

}  // namespace bopli
