#pragma once

#include "engine/core/Component.h"

namespace bopli {

// Scales its rect down, about its pivot, where its parent is too narrow to keep `m_margin`
// free on each side of it; at its own size where the parent is wide enough. For a row of
// controls between two columns of buttons down a narrow screen's sides.
class UiFitWidth : public Component {
public:
    float m_margin = 0;  // parent units kept free at each side

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

}  // namespace bopli
