#pragma once
// Runs the suitup program in a temporary folder of its own and reads what it left there.

#include "tests/support/temp_folder.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace integration {

using support::ReadFile;
using support::WriteFile;

// Whether the program under test was built with AddressSanitizer (the GCC test build), where
// it runs several times slower: the heaviest runs are left to the build without.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitised = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitised = true;
#else
inline constexpr bool kSanitised = false;
#endif
#else
inline constexpr bool kSanitised = false;
#endif

struct Finished {
    int status = -1;    // the exit status
    std::string output; // stdout, then stderr
    std::string out;    // stdout alone
    std::string err;    // stderr alone
};

// Trace records holding every key and value of the pattern.
inline bool Matches(const nlohmann::json& record, const nlohmann::json& pattern) {
    for (const auto& [key, value] : pattern.items())
        if (!record.contains(key) || record[key] != value) return false;
    return true;
}
inline std::size_t CountRecords(const std::vector<nlohmann::json>& records,
                                const nlohmann::json& pattern) {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(),
                      [&](const nlohmann::json& r) { return Matches(r, pattern); }));
}
// The first matching record at or after `from`; records.size() when there is none.
inline std::size_t IndexOfRecord(const std::vector<nlohmann::json>& records,
                                 const nlohmann::json& pattern, std::size_t from = 0) {
    for (std::size_t i = from; i < records.size(); ++i)
        if (Matches(records[i], pattern)) return i;
    return records.size();
}

// A fresh folder per test, the working directory of the runs made from it.
class SuitupTest : public support::TempFolderTest {
  protected:
    SuitupTest() : TempFolderTest("suitup_it") {}
    void SetUp() override {
        TempFolderTest::SetUp();
        dir = folder();
    }

    // `env`: "NAME=value" settings for this run only.
    Finished Run(const std::vector<std::string>& args,
                 const std::vector<std::string>& env = {}) const {
        return RunProgram(SUITUP_BINARY, args, env);
    }

    Finished RunProgram(const std::string& program, const std::vector<std::string>& args,
                        const std::vector<std::string>& env = {}) const {
        std::string command = fmt::format("cd {} && env", Quote(dir.string()));
        for (const auto& e : env)
            command += " " + Quote(e);
        command += " " + Quote(program);
        for (const auto& a : args)
            command += " " + Quote(a);
        const auto out = dir / "output.txt";
        const auto err = dir / "errors.txt";
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int raw = std::system(command.c_str());
        Finished f;
        f.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        f.out = ReadFile(out);
        f.err = ReadFile(err);
        f.output = f.out + f.err;
        return f;
    }

    // Every line of a JSON-lines file.
    std::vector<nlohmann::json> Records(const std::string& file) const {
        std::vector<nlohmann::json> records;
        std::ifstream in(dir / file);
        for (std::string line; std::getline(in, line);)
            records.push_back(nlohmann::json::parse(line));
        return records;
    }

    std::filesystem::path dir;

  private:
    static std::string Quote(const std::string& s) {
        std::string q = "'";
        for (char c : s)
            q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }
};

} // namespace integration
