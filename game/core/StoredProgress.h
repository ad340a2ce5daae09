#pragma once

#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace bopli {

// Reads of the saved progress that hold up against a damaged or hand-edited store. A value of
// another type than the game writes, or outside its range, gives the nearest sound value and
// one warning naming the key; an absent key gives the default without a word.
namespace StoredProgress {

// What an integer outside [min, max] becomes: the nearest end (amounts), or the default
// (identifiers such as a skin number, whose neighbours mean something else).
enum class OutOfRange { Clamp, Default };

struct IntRange {
    int min;
    int max;
    OutOfRange outside = OutOfRange::Clamp;
};

// Integers; a number stored as text or with a fraction is read as the whole number it holds.
int ReadInt(const KeyValueStore& store, const std::string& key, int defaultValue, IntRange range);
// Text; a number stored in its place gives the default.
std::string ReadString(const KeyValueStore& store, const std::string& key,
                       const std::string& defaultValue);
// Skin numbers joined by ","; entries that are not numbers in [range.min, range.max] are
// dropped, and a list left empty gives the default list.
std::vector<int> ReadSkinList(const KeyValueStore& store, const std::string& key,
                              const std::string& defaultValue, IntRange range);

}  // namespace StoredProgress

}  // namespace bopli
