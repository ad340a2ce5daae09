#pragma once

#include "engine/render/RenderBackend.h"

namespace bopli {

// Draws nothing: frames are still collected and sorted (tests, headless runs). Keeps the
// size of the frames it was given.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(Vector2 size = {1280, 720}) : m_size(size) {}

    Vector2 outputSize() const override { return m_size; }
    void SetOutputSize(Vector2 size) { m_size = size; }
    void Render(const RenderFrame& frame) override;
    bool SaveScreenshot(const std::string& path) override;

    int framesRendered() const { return m_frames; }
    std::size_t lastCommandCount() const { return m_lastCommands; }

private:
    Vector2 m_size;
    int m_frames = 0;
    std::size_t m_lastCommands = 0;
};

}  // namespace bopli
