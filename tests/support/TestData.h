#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bopli::test {

// Parses a file of tests/data/.
inline nlohmann::json LoadTestData(std::string_view name) {
    const std::string path = std::string(BOPLI_SOURCE_DIR "/tests/data/") + std::string(name);
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    return nlohmann::json::parse(in);
}

// A fresh folder under the test temp folder, named after the running test and the process, so
// that tests running in parallel never share one. The caller removes it.
inline std::filesystem::path FreshTempFolder(std::string_view purpose) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) /
        (std::string("bopli-") + std::string(purpose) + "-" + info->test_suite_name() + "-" +
         info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Deterministic filler, so a failing case reproduces.
inline std::vector<uint8_t> PatternBytes(std::size_t count, uint32_t seed = 1) {
    std::vector<uint8_t> bytes(count);
    for (auto& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(seed >> 24);
    }
    return bytes;
}

}  // namespace bopli::test
