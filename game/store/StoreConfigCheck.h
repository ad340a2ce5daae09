#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bopli {

// Everything wrong with a store configuration text, one line each with the member's path: what
// the reader finds malformed, a skin outside 1..110, a skin listed twice (in one group or in
// two), a negative price. Empty for a good configuration.
std::vector<std::string> CheckStoreConfig(const std::string& text);

// `bopli --check-content DIR`: checks DIR/store/store.json and every level DIR/levels/*.tmj,
// prints each problem on its own line (store problems prefixed with the file) and returns the
// exit status, 1 if any problem was found, else 0.
int RunContentCheck(const std::string& contentDirectory, std::ostream& out);

}  // namespace bopli
