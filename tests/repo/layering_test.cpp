// The layering of the source tree, from its #include lines:
// - engine/ includes nothing of game/ or app/: the runtime knows nothing of the game;
// - a runtime module (a folder whose CMakeLists.txt makes an engine_* library) includes another
//   module only where its CMakeLists.txt lists it among its DEPS; the base (engine_core: core,
//   scene, time, routines, events) is open to all;
// - no game subsystem includes game/scenes, which only sequences their assemblers;
// - game/level (the level format) includes no scene objects and, of the game, only game/core
//   and the content catalogue; game/content includes nothing of the level format or the scenes.

#include "tests/support/temp_folder.hpp"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Starting rfind at 0 tests the front alone. It compares characters, not path parts, so callers
// that mean a folder end the prefix with a slash.
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The quoted includes of a file: `#include "x"`, spaces allowed around the `#`.
std::vector<std::string> Includes(const fs::path& file) {
    // A file that cannot be opened yields no lines and so an empty list.
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') continue;
        // Skips the blanks after the hash: in `  #  include "x"` the hash is at 2 and the word at
        // 5.
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        const auto open = line.find('"', at + 7);
        // Passes npos on when there is no opening quote, as in an include with angle brackets.
        // Searching from open + 1 would wrap round to 0 and start over at the front of the line.
        const auto close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close != std::string::npos) out.push_back(line.substr(open + 1, close - open - 1));
    }
    return out;
}

// What one CMakeLists.txt declares. deps holds only what the file lists itself; nothing follows
// the dependencies of dependencies.
struct Module {
    std::string target;
    std::vector<std::string> folders; // "engine/tween", relative to the root
    std::set<std::string> deps;
};

// Every suitup_module(...) call under engine/.
std::vector<Module> EngineModules(const fs::path& root) {
    // root must hold an engine folder, as the directory iterator throws when it is missing.
    std::vector<Module> modules;
    // The argument list runs to the first closing bracket and may span several lines, since [^)]
    // matches line breaks too.
    const std::regex call(R"(suitup_module\(([^)]*)\))");
    for (const auto& entry : fs::recursive_directory_iterator(root / "engine")) {
        if (entry.path().filename() != "CMakeLists.txt") continue;
        const std::string text = support::ReadFile(entry.path());
        std::smatch m;
        // Takes the first call in a file; a CMakeLists.txt without one adds no module.
        if (!std::regex_search(text, m, call)) continue;
        std::istringstream words(m[1].str());
        Module module;
        words >> module.target;
        std::string word, section;
        std::vector<std::string> dirs;
        // DIRS and DEPS switch the section for the words after them. From "engine_core DIRS core
        // scene DEPS fmt::fmt" come the target engine_core, the dirs core and scene, and no deps,
        // because fmt::fmt lacks the engine_ prefix.
        while (words >> word) {
            if (word == "DIRS" || word == "DEPS") {
                section = word;
            } else if (section == "DIRS") {
                dirs.push_back(word);
            } else if (section == "DEPS" && StartsWith(word, "engine_")) {
                module.deps.insert(word);
            }
        }
        const fs::path folder = fs::relative(entry.path().parent_path(), root);
        // Without DIRS the module is the folder its CMakeLists.txt lies in.
        if (dirs.empty()) module.folders.push_back(folder.generic_string());
        // DIRS entries count from the parent of that folder: engine/core/CMakeLists.txt naming
        // core and scene gives engine/core and engine/scene.
        for (const auto& d : dirs)
            module.folders.push_back((folder.parent_path() / d).generic_string());
        modules.push_back(std::move(module));
    }
    return modules;
}

// The module whose folder holds `path` (the longest match), or nullptr.
const Module* ModuleOf(const std::vector<Module>& modules, const std::string& path) {
    // The result points into `modules`, so the vector must stay alive and unchanged while it is
    // used. The slash added to each folder keeps engine/ui from claiming a path in engine/uix.
    const Module* best = nullptr;
    std::size_t length = 0;
    for (const Module& m : modules)
        for (const auto& folder : m.folders)
            if (StartsWith(path, folder + "/") && folder.size() > length) {
                best = &m;
                length = folder.size();
            }
    return best;
}

// One line per include that breaks a rule.
std::vector<std::string> LayeringProblems(const fs::path& root) {
    // Filled once and const, because the loop below keeps pointers into it.
    const auto modules = EngineModules(root);
    std::vector<std::string> problems;
    // The tests compare the start of this text, up to the include, so its wording matters to them.
    const auto problem = [&](const std::string& file, const std::string& include,
                             const std::string& why) {
        problems.push_back(file + ": includes " + include + " (" + why + ")");
    };
    for (const char* top : {"engine", "game"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            // Other files, .h among them, are not read.
            if (ext != ".hpp" && ext != ".cpp") continue;
            // generic_string gives forward slashes on every platform, which the prefixes below
            // rely on.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (const std::string& inc : Includes(entry.path())) {
                if (StartsWith(file, "engine/")) {
                    if (StartsWith(inc, "game/") || StartsWith(inc, "app/")) {
                        problem(file, inc, "the runtime knows nothing of the game");
                        // One report is enough here; the module check has nothing to add for a
                        // path outside engine/.
                        continue;
                    }
                    const Module* from = ModuleOf(modules, file);
                    const Module* to = ModuleOf(modules, inc);
                    // An include that no module holds, such as a bare file name, passes unchecked.
                    // In the test tree, tween including ui is reported because engine_tween lists
                    // only engine_core, while ui including engine/scene passes because that folder
                    // belongs to engine_core.
                    if (from && to && from != to && to->target != "engine_core" &&
                        !from->deps.contains(to->target))
                        problem(file, inc,
                                from->target + " does not list " + to->target + " in its DEPS");
                    // The rules below are for game/ alone.
                    continue;
                }
                // From here the checks are independent, so one include can be reported twice:
                // game/level including game/scenes breaks this rule and the level format's own.
                if (StartsWith(inc, "game/scenes/") && !StartsWith(file, "game/scenes/"))
                    problem(file, inc, "only game/scenes sequences the assemblers");
                if (StartsWith(file, "game/level/")) {
                    if (StartsWith(inc, "engine/scene/"))
                        problem(file, inc, "the level format knows no scene objects");
                    // "game/content/Content" is the start of a file name, not a folder: it admits
                    // each header there whose name begins with Content, while GameContent.hpp has
                    // to match in full.
                    if (StartsWith(inc, "game/") && !StartsWith(inc, "game/level/") &&
                        !StartsWith(inc, "game/core/") &&
                        !StartsWith(inc, "game/content/Content") &&
                        inc != "game/content/GameContent.hpp")
                        problem(file, inc,
                                "the level format reads only core types and content names");
                }
                if (StartsWith(file, "game/content/") &&
                    (StartsWith(inc, "game/level/") || StartsWith(inc, "game/scenes/")))
                    problem(file, inc, "content knows no level format");
            }
        }
    }
    return problems;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

TEST(Layering, TheSourceTreeKeepsItsLayers) {
    // The variable must be set: without it the test fails here, and the null pointer never reaches
    // the path made from root.
    const char* root = std::getenv("SUITUP_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const auto problems = LayeringProblems(root);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

class LayeringCheck : public support::TempFolderTest {
  protected:
    LayeringCheck() : TempFolderTest("layering") {}
};

// Writes a small source tree with both allowed and forbidden includes and expects exactly the
// forbidden ones back.
TEST_F(LayeringCheck, FindsEachKindOfBrokenLayer) {
    const auto& root = folder();
    support::WriteFile(root / "engine/core/CMakeLists.txt",
                       "suitup_module(engine_core DIRS core scene DEPS fmt::fmt)\n");
    support::WriteFile(root / "engine/tween/CMakeLists.txt",
                       "suitup_module(engine_tween DEPS engine_core)\n");
    support::WriteFile(root / "engine/ui/CMakeLists.txt",
                       "suitup_module(engine_ui DEPS engine_core engine_tween)\n");
    // Both includes are allowed, one through DEPS and one through the open base, so this file must
    // add no problem.
    support::WriteFile(
        root / "engine/ui/fine.cpp",
        "#include \"engine/tween/tween.hpp\"\n#include \"engine/scene/runtime.hpp\"\n");
    support::WriteFile(root / "engine/tween/bad.cpp",
                       "#include \"engine/ui/canvas.hpp\"\n#include \"game/core/GameC.hpp\"\n");
    support::WriteFile(root / "game/run/bad.hpp", "#include \"game/scenes/MainScene.hpp\"\n");
    support::WriteFile(
        root / "game/level/bad.cpp",
        "#include \"engine/scene/game_object.hpp\"\n#include \"game/run/Foo.hpp\"\n");
    // The blanks around the hash also put the lenient parsing in Includes to the test.
    support::WriteFile(root / "game/content/bad.cpp",
                       "  #  include \"game/level/RunSettings.hpp\"\n");
    const auto problems = LayeringProblems(root);
    const std::vector<std::string> expected{
        "engine/tween/bad.cpp: includes engine/ui/canvas.hpp",
        "engine/tween/bad.cpp: includes game/core/GameC.hpp",
        "game/run/bad.hpp: includes game/scenes/MainScene.hpp",
        "game/level/bad.cpp: includes engine/scene/game_object.hpp",
        "game/level/bad.cpp: includes game/run/Foo.hpp",
        "game/content/bad.cpp: includes game/level/RunSettings.hpp"};
    // The count catches reports nobody expected, and the search below catches missing ones. Order
    // is left out of it, since directory iteration promises none.
    EXPECT_EQ(problems.size(), expected.size()) << Lines(problems);
    for (const auto& e : expected)
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const std::string& p) { return StartsWith(p, e); }))
            << e << "\nfound:\n"
            << Lines(problems);
}

} // namespace
