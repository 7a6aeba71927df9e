#pragma once
// A fresh, empty profile folder per test, removed afterwards.

#include "engine/platform/prefs/preferences.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace engine::test {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PrefsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("suitup_prefs_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path File(const std::string& name = "prefs.sqlite") const {
        return folder_ / name;
    }

    Preferences OpenOrFail() {
        auto result = Preferences::Open(folder_);
        if (!result) ADD_FAILURE() << result.Error();
        return std::move(result).Value();
    }

  private:
    std::filesystem::path folder_;
};

} // namespace engine::test
