#pragma once

#include <memory>
#include <string>

namespace bopli {

// A sound. samples is what a playing backend decoded (for instance a mixer chunk); the null
// backend needs only the length.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    std::shared_ptr<void> samples;
};

}  // namespace bopli
