#pragma once

#include "tools/synth/Sequencer.h"

namespace bopli::synth {

// The sounds the songs and jingles are played on.
Instrument Pluck();  // soft, quickly fading keys
Instrument Flute();  // breathy held notes with vibrato
Instrument Bass();
Instrument Lead();   // square melody voice
Instrument Bell();   // bright chime with an inharmonic partial
Instrument Brass();  // fanfare saw
Instrument Pad();    // slow, sustained chords

}  // namespace bopli::synth
