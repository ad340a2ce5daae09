#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

// Steel spikes shared by the spiked pieces: strips, pillars and falling spikes.
namespace bopli::SpikeArt {

// A row of `count` spikes standing on the segment from `a` to `b`, `height` tall towards
// the left of a → b.
void Row(DrawList& list, Vector2 a, Vector2 b, int count, float height);
// One spike from a base centred at `base`, `width` wide, to `tip`.
void Spike(DrawList& list, Vector2 base, float width, Vector2 tip);

}  // namespace bopli::SpikeArt
