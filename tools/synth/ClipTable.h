#pragma once

#include <vector>

#include "tools/synth/Signal.h"

namespace bopli::synth {

struct ClipDefinition {
    const char* name;  // the clip name the game plays it by
    bool loop;         // made to repeat without a seam
    float peak;        // loudest sample, 0..1
    Samples (*render)();
};

// Every clip of the game, by GameConstant's names.
const std::vector<ClipDefinition>& AllClips();

// The clip's samples at its level; a one-shot ends where it falls silent.
Samples RenderClip(const ClipDefinition& clip);

}  // namespace bopli::synth
