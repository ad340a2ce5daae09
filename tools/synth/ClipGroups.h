#pragma once

#include <vector>

#include "tools/synth/ClipTable.h"

namespace bopli::synth {

// The parts of the clip table, each defined in its own file.
std::vector<ClipDefinition> SoundEffectClips();  // short one-shots made of tones
std::vector<ClipDefinition> JingleClips();       // short tunes on the sequencer
std::vector<ClipDefinition> LoopingClips();      // seamless effect loops
std::vector<ClipDefinition> MusicClips();        // the looping songs

}  // namespace bopli::synth
