// suitup-levelgen DIR: writes the generated levels (04.json..20.json) into DIR, each from its
// seed and difficulty (level_generator.cpp). The shipped files in assets/levels are its output:
//   build/clang/app/levelgen/suitup-levelgen assets/levels

#include "game/level/LevelFile.hpp"
#include "level_generator.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: suitup-levelgen DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const app::levelgen::LevelRecipe& recipe : app::levelgen::ShippedRecipes()) {
        const std::filesystem::path path = dir / app::levelgen::LevelFileName(recipe);
        std::ofstream out(path, std::ios::binary);
        out << game::level::WriteLevel(app::levelgen::GenerateLevel(recipe));
        if (!out.flush()) {
            std::fprintf(stderr, "suitup-levelgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s: seed %u, difficulty %.4f\n", path.string().c_str(), recipe.seed,
                    static_cast<double>(recipe.difficulty));
    }
    return 0;
}
