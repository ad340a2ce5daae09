#pragma once

#include <optional>
#include <string>

namespace bopli {

// What an advert network reports for one shown advert.
struct AdImpression {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue;
};

}  // namespace bopli
