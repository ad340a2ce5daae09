#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bopli::fuzz {

// An input of a target's corpus, made from code.
struct Seed {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The seeds a target makes from code, for binary formats that are not kept in fuzz/corpus/.
// A target defines this to provide them; the default provides none. Every target writes its
// seeds into DIR when run with -write_seeds=DIR, then exits.
std::vector<Seed> Seeds();

}  // namespace bopli::fuzz
