#pragma once
// A profile folder of its own for a run that must not touch the player's (a replay, the level
// validator's plays): made fresh under the system's temporary folder, removed with everything
// in it when this goes, however the run ended.

#include <filesystem>
#include <string>

namespace app {

class TemporaryProfile {
  public:
    TemporaryProfile() = default;
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;
    ~TemporaryProfile();

    // A fresh folder named `prefix` and six random letters; empty with `error` set when none
    // can be made.
    std::filesystem::path Make(const std::string& prefix, std::string& error);

  private:
    std::filesystem::path folder_;
};

} // namespace app
