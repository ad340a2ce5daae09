/*
 * Scales a volume by distance: volume 0.8, blend 0.5, maxDistance 500 and distance 250 give 0.8 *
 * 0.75 = 0.6.
 */
#include "engine/audio/AudioVolume.h"

#include "engine/core/Math.h"

namespace bopli {

float EffectiveVolume(float volume, float spatialBlend, float maxDistance, float distance) {
    // The comparison also keeps a maxDistance of 0 from becoming a divisor.
    const float rolloff = distance >= maxDistance ? 0 : 1 - distance / maxDistance;
    return Clamp01(volume) * Lerp(1.0f, rolloff, Clamp01(spatialBlend));
}

}  // namespace bopli
