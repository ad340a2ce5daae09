/*
 * Clears the last frame's one-frame marks before the backend reports new changes.
 */
#include "engine/input/Input.h"

namespace bopli {

void Input::BeginFrame() {
    m_state.BeginSample();
    if (m_backend)
        m_backend->Sample(m_state);
}

}  // namespace bopli
