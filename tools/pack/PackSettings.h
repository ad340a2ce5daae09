#pragma once

#include <string>

namespace bopli::pack {

// Settings shared by every bopli-pack command.
struct PackSettings {
    std::string passPhrase;  // never printed
};

}  // namespace bopli::pack
