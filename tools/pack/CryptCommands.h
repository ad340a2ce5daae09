#pragma once

#include <string>

#include "tools/pack/PackSettings.h"

namespace bopli::pack {

struct FilePair {
    std::string input;
    std::string output;
};

// Each returns the exit code: 0, or 1 after one line on stderr saying why.

// The payload file `input` becomes the encrypted resource text `output`.
int EncryptCommand(const FilePair& files, const PackSettings& settings);
// The encrypted resource text `input` gives its payload in `output`, written only on success.
int DecryptCommand(const FilePair& files, const PackSettings& settings);

}  // namespace bopli::pack
