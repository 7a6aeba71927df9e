#pragma once
// A fresh folder per test, removed afterwards.

#include "tests/support/temp_folder.hpp"

#include <filesystem>
#include <string>

namespace engine::test {

inline std::string ReadText(const std::filesystem::path& path) {
    return support::ReadFile(path);
}

class TempFolder : public support::TempFolderTest {
  protected:
    TempFolder() : TempFolderTest("suitup_services") {}
};

} // namespace engine::test
