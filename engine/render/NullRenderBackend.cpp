/*
 * Counts frames and keeps the last one's world and screen commands as one sum; screenshots fail
 * with a warning.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/RenderFrame.h"

namespace bopli {

void NullRenderBackend::Render(const RenderFrame& frame) {
    ++m_frames;
    m_lastCommands = frame.worldOrder.size() + frame.screenOrder.size();
}

bool NullRenderBackend::SaveScreenshot(const std::string& path) {
    Log::Warning("NullRenderBackend: no pixels for a screenshot '{}'", path);
    return false;
}

}  // namespace bopli
