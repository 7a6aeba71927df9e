#pragma once
// Test helpers for files: a fresh, empty folder per test (removed afterwards) and whole-file
// reads and writes.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace support {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the parent folders as needed; replaces what was there.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A folder named after the running test (and the process, so parallel runs never meet).
class TempFolderTest : public ::testing::Test {
  protected:
    // `prefix` tells the folders of one test program from another's; `create` makes it exist.
    explicit TempFolderTest(std::string prefix, bool create = true)
        : prefix_(std::move(prefix)), create_(create) {}

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  (prefix_ + "_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder_);
        if (create_) std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::string prefix_;
    bool create_;
    std::filesystem::path folder_;
};

} // namespace support
