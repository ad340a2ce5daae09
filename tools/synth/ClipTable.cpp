/*
 * Joins the four clip groups into one table, built on the first call and kept until the program
 * ends, and turns an entry of it into finished samples.
 */
#include "tools/synth/ClipTable.h"

#include "tools/synth/ClipGroups.h"
#include "tools/synth/Effects.h"

namespace bopli::synth {

const std::vector<ClipDefinition>& AllClips() {
    static const std::vector<ClipDefinition> clips = [] {
        std::vector<ClipDefinition> all;
        for (auto group : {SoundEffectClips, JingleClips, LoopingClips, MusicClips}) {
            const std::vector<ClipDefinition> clips = group();
            all.insert(all.end(), clips.begin(), clips.end());
        }
        return all;
    }();
    return clips;
}

Samples RenderClip(const ClipDefinition& clip) {
    constexpr float kInaudible = 0.002f;  // about -54 dB
    Samples samples = clip.render();
    Normalize(samples, clip.peak);
    // A loop keeps its full length, because cutting a quiet end would move its seam.
    if (!clip.loop)
        TrimTail(samples, kInaudible);
    return samples;
}

}  // namespace bopli::synth
