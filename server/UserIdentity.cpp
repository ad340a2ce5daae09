/*
 * Makes the random parts of a new user: login key, display name and avatar number. All of them
 * draw on the same random byte source, and none looks at existing users, so the caller has to
 * handle a name that is already taken.
 */
#include "server/UserIdentity.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/crypto/RandomBytes.h"

namespace bopli::server {

namespace {

constexpr std::array kAdjectives = {"Brave", "Happy",  "Swift",  "Jolly",  "Lucky", "Mighty",
                                    "Sunny", "Clever", "Bouncy", "Cosmic", "Fuzzy", "Golden",
                                    "Rapid", "Silly",  "Witty",  "Zippy"};
constexpr std::array kAnimals = {"Otter",    "Panda",  "Fox",    "Koala",   "Tiger",  "Gecko",
                                 "Falcon",   "Lemur",  "Badger", "Dolphin", "Puffin", "Yak",
                                 "Hedgehog", "Walrus", "Beaver", "Penguin"};

uint64_t RandomNumber() {
    const std::vector<uint8_t> bytes = crypto::RandomBytes(sizeof(uint64_t));
    uint64_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

}  // namespace

std::string NewUserId() {
    std::string id;
    // Two digits per byte keep leading zeros (5 becomes "05"), so the key always has the 32
    // characters IsUserId asks for.
    for (uint8_t byte : crypto::RandomBytes(16))
        id += fmt::format("{:02x}", byte);
    return id;
}

bool IsUserId(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewDisplayName(int attempt) {
    const uint64_t random = RandomNumber();
    uint64_t numbers = 10000;
    for (int i = 0; i < attempt; ++i)
        numbers *= 10;
    // Separate bits choose each part: 0x12340102 gives adjective 2, animal 1 and number 0x1234, so
    // "SwiftPanda4660" at attempt 0.
    return fmt::format("{}{}{}", kAdjectives[random % kAdjectives.size()],
                       kAnimals[(random >> 8) % kAnimals.size()], (random >> 16) % numbers);
}

int NewAvatar() {
    return static_cast<int>(RandomNumber() % 110) + 1;
}

}  // namespace bopli::server
