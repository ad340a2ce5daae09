// bopli-pack: the content pipeline of the game. The command line is parsed here only; each
// command lives in its own file and takes plain options.
#include <CLI/CLI.hpp>
#include <memory>

#include "game/core/GameConstant.h"
#include "tools/pack/AvatarsCommand.h"
#include "tools/pack/BundleCommands.h"
#include "tools/pack/CryptCommands.h"
#include "tools/pack/PackSettings.h"

namespace {

using namespace bopli::pack;

using FileCommand = int (*)(const FilePair&, const PackSettings&);

// A subcommand taking IN and OUT paths; its exit code lands in `exitCode`.
void AddFileCommand(CLI::App& app, const std::string& name, const std::string& description,
                    FileCommand command, const PackSettings& settings, int& exitCode) {
    // The callback runs during parsing, after this function has returned. The parser writes into
    // these fields by reference, and the shared pointer copied into the callback keeps them alive
    // until then.
    auto files = std::make_shared<FilePair>();
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("IN", files->input, "Input file")->required();
    sub->add_option("OUT", files->output, "Output file")->required();
    // `files` and `command` are captured by copy because they are local here. `settings` and
    // `exitCode` belong to main and are captured by reference, so the callback sees a pass phrase
    // parsed later and can hand its result back.
    sub->callback([=, &settings, &exitCode] { exitCode = command(*files, settings); });
}

// A subcommand writing into the folder OUTDIR.
void AddFolderCommand(CLI::App& app, const std::string& name, const std::string& description,
                      int (*command)(const std::string&, const PackSettings&),
                      const PackSettings& settings, int& exitCode) {
    // Shared for the same reason as the file pair above: the string has to outlive this function.
    auto folder = std::make_shared<std::string>();
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("OUTDIR", *folder, "Output folder")->required();
    sub->callback([=, &settings, &exitCode] { exitCode = command(*folder, settings); });
}

void AddBundleCommand(CLI::App& app, const PackSettings& settings, int& exitCode) {
    auto options = std::make_shared<BundleOptions>();
    CLI::App* sub = app.add_subcommand(
        "bundle", "Pack scene paths and named text assets into the encrypted bundle OUT");
    // A vector option would otherwise keep taking the words that follow it. In `--asset a=b out`
    // it would swallow `out` and leave the required OUT empty; with extra arguments off, each flag
    // takes exactly one value.
    sub->add_option("--scene", options->scenes, "Scene path the bundle carries (repeatable)")
        ->allow_extra_args(false);
    sub->add_option("--asset", options->assets, "NAME=FILE: a named text asset (repeatable)")
        ->allow_extra_args(false);
    sub->add_option("OUT", options->output, "Output file")->required();
    sub->callback([=, &settings, &exitCode] { exitCode = BundleCommand(*options, settings); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds and inspects the packed content of BOPLI."};
    app.require_subcommand(1);
    app.fallthrough();  // shared options may also follow the subcommand

    // The build's value is in place before parsing and stays unless replaced. The environment
    // variable overrides it, and the option on the command line overrides both.
    PackSettings settings{bopli::GameConstant::DECODE_STRING};
    app.add_option("--pass-phrase", settings.passPhrase,
                   "Pass phrase of the encrypted resources (default: the build setting)")
        ->envname("BOPLI_PASS_PHRASE");

    // Must be declared before the subcommands are added, since their callbacks hold a reference to
    // it.
    int exitCode = 0;
    AddFileCommand(app, "encrypt", "Encrypt the payload file IN into the resource text OUT",
                   EncryptCommand, settings, exitCode);
    AddFileCommand(app, "decrypt", "Write the payload of the encrypted resource IN to OUT",
                   DecryptCommand, settings, exitCode);
    AddBundleCommand(app, settings, exitCode);
    // Fits the two-path form although IN is a folder here: LevelsCommand takes the same FilePair
    // and reads `input` as a directory.
    AddFileCommand(app, "levels", "Pack every *.tmj map of the folder IN into the bundle OUT",
                   LevelsCommand, settings, exitCode);
    AddFolderCommand(app, "avatars", "Paint and encrypt the portrait of every skin into OUTDIR",
                     AvatarsCommand, settings, exitCode);

    // Runs the chosen command through its callback. On a parse error, and also for --help, the
    // macro prints the message and returns from main with the parser's own code, so the line below
    // is reached only after a command has run.
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
