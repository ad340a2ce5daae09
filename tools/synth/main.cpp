// bopli-synth: renders the game's sound effects and music into a folder of WAV files.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

#include "tools/synth/ClipWriter.h"

int main(int argc, char** argv) {
    CLI::App app{"Synthesizes the sound effects and music of BOPLI as mono WAV files."};
    std::string outputDir;
    app.add_option("OUT", outputDir, "Folder to write NAME.wav into")->required();
    // CLI11 writes to the bound variable only when the option is given, so this initial value is
    // the default rate.
    int rate = bopli::synth::kSampleRate;
    app.add_option("--rate", rate, "Samples a second: 44100 or a whole fraction of it (22050)");
    // The macro returns from main on a bad command line and also on --help, so nothing is rendered
    // in either case.
    CLI11_PARSE(app, argc, argv);

    // A steady clock keeps system time changes out of the elapsed figure.
    const auto start = std::chrono::steady_clock::now();
    auto written = bopli::synth::WriteAllClips(outputDir, rate);
    if (!written.ok()) {
        std::fprintf(stderr, "bopli-synth: %s\n", written.error().c_str());
        return 1;
    }
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    std::printf("bopli-synth: %d clips, %.1f s of audio, written to %s in %.2f s\n",
                written.value().count, written.value().seconds, outputDir.c_str(), elapsed.count());
    return 0;
}
