#pragma once
// Shared by the store tests: a fresh folder per test and a log catcher.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace storetest {

/// A fresh, empty folder named after the running test; removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path = std::filesystem::path(testing::TempDir()) / ("kestrel_" + name);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }

    std::filesystem::path path;
};

/// Collects log lines of warning level and above while it lives.
class LogCatcher {
public:
    LogCatcher() {
        engine::log::SetConsole(false);
        id = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) lines.emplace_back(text);
        });
    }
    ~LogCatcher() {
        engine::log::RemoveListener(id);
        engine::log::SetConsole(true);
    }
    bool Saw(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    int id = 0;
};

}  // namespace storetest
