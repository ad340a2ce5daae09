#pragma once

#include <string>

#include "engine/assets/Image.h"

namespace bopli {

// Writes the image as an 8-bit RGBA PNG; false (and logged) when it cannot.
bool SavePng(const Image& image, const std::string& path);

}  // namespace bopli
