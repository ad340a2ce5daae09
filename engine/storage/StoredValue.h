#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace bopli {

// One typed preference value.
using StoredValue = std::variant<int, float, std::string>;

// Writes not yet committed, by key; an empty value marks a deletion.
using PendingChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

}  // namespace bopli
