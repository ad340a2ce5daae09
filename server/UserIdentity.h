#pragma once

#include <string>

namespace bopli::server {

// A new login key: 128 random bits as 32 lowercase hexadecimal digits.
std::string NewUserId();
bool IsUserId(const std::string& text);

// A friendly display name ("BraveOtter4821"); `attempt` widens the number after collisions.
std::string NewDisplayName(int attempt);
// An avatar number, one of the skin portraits 1 to 110.
int NewAvatar();

}  // namespace bopli::server
