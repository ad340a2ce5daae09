#pragma once

#include <fstream>
#include <string>

namespace bopli::test {

// The process's peak resident memory so far (VmHWM), in megabytes; 0 where it cannot be read.
inline double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace bopli::test
