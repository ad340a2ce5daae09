/*
 * Gives storage tests a private directory and a record of what was logged. SetUp creates the
 * directory and installs a log sink that fills logs_; TearDown removes both, and derived fixtures
 * that override SetUp must call this one first.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace bopli::test {

// A fresh directory per test, removed afterwards, with log lines captured.
class StoreTest : public ::testing::Test {
protected:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized names contain slashes, which would otherwise turn into nested directories.
        std::replace(name.begin(), name.end(), '/', '-');
        // The process id keeps test processes running at the same time apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("bopli-storage-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Log::SetSink([this](LogLevel level, std::string_view text) {
            // The text is copied because a string_view does not own its characters.
            logs_.push_back({level, std::string(text)});
        });
    }

    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        Log::SetSink({});
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir_;
    std::vector<LogLine> logs_;
};

}  // namespace bopli::test
