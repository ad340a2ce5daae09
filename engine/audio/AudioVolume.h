#pragma once

namespace bopli {

// The volume a source is heard at: its volume times a linear roll-off from full at the
// listener to silent at maxDistance, weighted by spatialBlend (0 = 2D, no roll-off;
// 1 = fully 3D).
float EffectiveVolume(float volume, float spatialBlend, float maxDistance, float distance);

}  // namespace bopli
