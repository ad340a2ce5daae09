// The clips bopli-synth makes, rendered in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/synth/ClipTable.h"
#include "tools/synth/ClipWriter.h"

namespace bopli::synth {
namespace {

// Every AUDIO_* value in GameConstant.h, read from the source so a new constant is seen.
std::vector<std::string> GameClipNames() {
    std::ifstream in(BOPLI_SOURCE_DIR "/game/core/GameConstant.h");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const std::size_t value = line.find("= \"");
        // Both the constant and its value have to stand on one line to be found. The space before
        // AUDIO_ keeps out names that merely contain it, such as MY_AUDIO_X.
        if (line.find(" AUDIO_") == std::string::npos || value == std::string::npos)
            continue;
        // `value` is the position of the equals sign, so the text begins three characters later.
        // In ` AUDIO_X = "ab"` the sign is at 9, the text at 12 and the closing quote at 14, which
        // gives a length of 14 - 9 - 3 = 2.
        const std::size_t end = line.find('"', value + 3);
        names.push_back(line.substr(value + 3, end - value - 3));
    }
    return names;
}

class SynthClipsTest : public testing::Test {
protected:
    // Renders each clip once for the whole suite, because several tests read the same samples. The
    // map is keyed by name, so the tests look clips up with at(), which throws if one was not
    // rendered.
    static void SetUpTestSuite() {
        for (const ClipDefinition& clip : AllClips())
            s_rendered[clip.name] = RenderClip(clip);
    }
    static void TearDownTestSuite() { s_rendered.clear(); }

    static inline std::map<std::string, Samples> s_rendered;
};

TEST(SynthClipTableTest, ThereIsOneClipForEveryClipNameOfTheGame) {
    const std::vector<std::string> expected = GameClipNames();
    ASSERT_GE(expected.size(), 30u);  // the header was read
    // A multiset ignores order but keeps duplicates, so a name made twice, or declared twice in
    // the header, still shows up as a difference.
    std::multiset<std::string> made;
    for (const ClipDefinition& clip : AllClips())
        made.insert(clip.name);
    EXPECT_EQ(made, std::multiset<std::string>(expected.begin(), expected.end()));
}

TEST_F(SynthClipsTest, EveryClipIsAudibleUnclippedAndOfItsKindsLength) {
    for (const ClipDefinition& clip : AllClips()) {
        SCOPED_TRACE(clip.name);
        const Samples& samples = s_rendered.at(clip.name);
        const float seconds = static_cast<float>(samples.size()) / kSampleRate;
        const bool music = std::string(clip.name).starts_with("music-");
        if (music) {
            EXPECT_TRUE(clip.loop);
            EXPECT_GE(seconds, 16.0f);
            EXPECT_LE(seconds, 24.0f);
        } else {
            EXPECT_GE(seconds, 0.03f);
            EXPECT_LE(seconds, 3.5f);
        }
        double energy = 0;
        float peak = 0;
        for (float s : samples) {
            energy += s * s;
            peak = std::max(peak, std::abs(s));
        }
        // The root mean square covers the whole clip, so one loud click in near silence passes the
        // peak check below but fails here.
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.02);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.9f);
        const std::vector<std::int16_t> pcm = ToPcm16(samples);
        // Counts samples at either end of the range ToPcm16 clamps to. A peak of 0.9 lands near
        // 29490, well short of 32767.
        EXPECT_EQ(std::count_if(pcm.begin(), pcm.end(),
                                [](std::int16_t s) { return s == 32767 || s <= -32767; }),
                  0);
    }
}

// A one-shot fades in from silence and out to silence; a loop joins its end to its start no
// more abruptly than its own steepest step.
TEST_F(SynthClipsTest, OneShotsStartAndEndQuietlyAndLoopsHaveNoSeam) {
    for (const ClipDefinition& clip : AllClips()) {
        SCOPED_TRACE(clip.name);
        const Samples& s = s_rendered.at(clip.name);
        // This has to be an ASSERT: front() and back() below are undefined on an empty clip.
        ASSERT_GT(s.size(), 2u);
        if (!clip.loop) {
            EXPECT_LT(std::abs(s.front()), 0.01f);
            EXPECT_LT(std::abs(s.back()), 0.01f);
            continue;
        }
        // The seam is judged against the clip's own movement, not a fixed limit. For {0, 0.2, 0.1}
        // the steepest step is 0.2 and the jump from end to start is 0.1, so it passes.
        float steepest = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), steepest);
    }
}

TEST_F(SynthClipsTest, RenderingIsTheSameEveryTime) {
    // Compares floats exactly with the suite's first rendering, so state carried from one render
    // into the next, such as a running noise generator, would fail here.
    for (const ClipDefinition& clip : AllClips())
        EXPECT_EQ(RenderClip(clip), s_rendered.at(clip.name)) << clip.name;
}

TEST(ToPcm16Test, RoundsAndClamps) {
    // 0.5 scales to 16383.5 and rounds away from zero to 16384. The range is symmetric, so -3
    // stops at -32767 and not at -32768, while 1e-5 scales to about 0.33 and becomes 0.
    EXPECT_EQ(ToPcm16({0, 0.5f, -0.5f, 1, -1, 1.5f, -3, 1e-5f}),
              (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767, 32767, -32767, 0}));
}

}  // namespace
}  // namespace bopli::synth
