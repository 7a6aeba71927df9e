#pragma once
// A fresh, empty profile folder per test, removed afterwards.

#include "engine/platform/prefs/preferences.hpp"
#include "tests/support/temp_folder.hpp"

#include <filesystem>
#include <string>

namespace engine::test {

inline std::string ReadBytes(const std::filesystem::path& path) {
    return support::ReadFile(path);
}
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    support::WriteFile(path, bytes);
}

// The folder is not created: opening the store must make it.
class PrefsFolder : public support::TempFolderTest {
  protected:
    PrefsFolder() : TempFolderTest("suitup_prefs", false) {}

    const std::filesystem::path& Folder() const { return folder(); }
    std::filesystem::path File(const std::string& name = "prefs.sqlite") const {
        return folder() / name;
    }

    Preferences OpenOrFail() {
        auto result = Preferences::Open(folder());
        if (!result) ADD_FAILURE() << result.Error();
        return std::move(result).Value();
    }
};

} // namespace engine::test
