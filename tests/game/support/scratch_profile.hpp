#pragma once
// A preference store in a fresh temporary folder, removed afterwards; reopenable to see what a
// later run of the program would read.

#include "engine/platform/prefs/preferences.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace test {

class ScratchProfile {
  public:
    ScratchProfile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            info ? std::string(info->test_suite_name()) + "_" + info->name() : "profile";
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() /
                ("suitup_game_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(path_);
        Reopen();
    }
    ~ScratchProfile() {
        prefs_.reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;

    engine::Preferences& prefs() { return *prefs_; }
    const std::filesystem::path& path() const { return path_; }
    // Closes and opens the store again, as a restart of the program does.
    void Reopen() {
        prefs_.reset();
        auto opened = engine::Preferences::Open(path_);
        if (!opened) throw std::runtime_error(opened.Error());
        prefs_.emplace(std::move(opened).Value());
    }

  private:
    std::filesystem::path path_;
    std::optional<engine::Preferences> prefs_;
};

} // namespace test
