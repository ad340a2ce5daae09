// bopli-pack: the content pipeline of the game. The command line is parsed here only; each
// command lives in its own file and takes plain options.
#include <CLI/CLI.hpp>
#include <memory>

#include "game/core/GameConstant.h"
#include "tools/pack/CryptCommands.h"
#include "tools/pack/PackSettings.h"

namespace {

using namespace bopli::pack;

using FileCommand = int (*)(const FilePair&, const PackSettings&);

// A subcommand taking IN and OUT paths; its exit code lands in `exitCode`.
void AddFileCommand(CLI::App& app, const std::string& name, const std::string& description,
                    FileCommand command, const PackSettings& settings, int& exitCode) {
    auto files = std::make_shared<FilePair>();
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("IN", files->input, "Input file")->required();
    sub->add_option("OUT", files->output, "Output file")->required();
    sub->callback([=, &settings, &exitCode] { exitCode = command(*files, settings); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds and inspects the packed content of BOPLI."};
    app.require_subcommand(1);
    app.fallthrough();  // shared options may also follow the subcommand

    PackSettings settings{bopli::GameConstant::DECODE_STRING};
    app.add_option("--pass-phrase", settings.passPhrase,
                   "Pass phrase of the encrypted resources (default: the build setting)")
        ->envname("BOPLI_PASS_PHRASE");

    int exitCode = 0;
    AddFileCommand(app, "encrypt", "Encrypt the payload file IN into the resource text OUT",
                   EncryptCommand, settings, exitCode);
    AddFileCommand(app, "decrypt", "Write the payload of the encrypted resource IN to OUT",
                   DecryptCommand, settings, exitCode);

    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
