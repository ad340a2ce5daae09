/*
 * Converts single files between plain payload and encrypted resource text. Each direction reads
 * its whole input and transforms it in memory before the output is opened, so input and output may
 * be the same path.
 */
#include "tools/pack/CryptCommands.h"

#include "game/core/GameUtils.h"
#include "tools/pack/Failure.h"
#include "tools/pack/FileIo.h"

namespace bopli::pack {

namespace {

int Write(const std::string& path, std::string_view contents) {
    const auto error = WriteFile(path, contents);
    return error ? Fail(*error) : 0;
}

}  // namespace

int EncryptCommand(const FilePair& files, const PackSettings& settings) {
    const auto payload = ReadFile(files.input);
    if (!payload.ok())
        return Fail(payload.error());
    const std::vector<uint8_t> bytes(payload.value().begin(), payload.value().end());
    return Write(files.output, GameUtils::EncryptPayload(bytes, settings.passPhrase));
}

int DecryptCommand(const FilePair& files, const PackSettings& settings) {
    const auto resource = ReadFile(files.input);
    if (!resource.ok())
        return Fail(resource.error());
    // Decryption has to succeed before Write is reached, because opening the output empties it.
    const auto payload = GameUtils::DecryptPayload(resource.value(), settings.passPhrase);
    if (!payload.ok())
        return Fail(files.input + ": " + payload.error());
    const auto& bytes = payload.value();
    // The view carries an explicit length, so zero bytes inside the payload are written too
    // instead of ending it early.
    return Write(files.output,
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace bopli::pack
