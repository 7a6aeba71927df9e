// suitup-gallery: renders the game's content (heroes, costume pieces, heads, the enemy, props,
// poses, effects) to PNG files, offscreen, so it can be looked at without playing.
//   suitup-gallery [--out DIR] [SHEET...]     the named sheets (all when none is named)
//   suitup-gallery --list                     the sheets and what each shows
#include "engine/render/gl/headless_renderer.hpp"
#include "gallery_sheets.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::filesystem::path out = "gallery";
    std::vector<std::string> wanted;
    const std::vector<gallery::Sheet> sheets = gallery::Sheets();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--list") {
            for (const gallery::Sheet& s : sheets)
                std::printf("%-16s %s\n", s.name.c_str(), s.about.c_str());
            return 0;
        } else if (arg.starts_with("-")) {
            std::fprintf(stderr, "suitup-gallery: unknown option '%s' (--out DIR, --list)\n",
                         argv[i]);
            return 2;
        } else {
            wanted.emplace_back(arg);
        }
    }
    for (const std::string& name : wanted) {
        bool known = false;
        for (const gallery::Sheet& s : sheets)
            known = known || s.name == name;
        if (!known) {
            std::fprintf(stderr, "suitup-gallery: no sheet '%s' (--list names them)\n",
                         name.c_str());
            return 2;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "suitup-gallery: cannot make the folder %s: %s\n",
                     out.string().c_str(), error.message().c_str());
        return 1;
    }
    auto renderer = engine::render::CreateHeadlessRenderer(engine::render::HeadlessKind::Offscreen);
    if (!renderer || renderer->Name() == std::string_view("null")) {
        std::fprintf(stderr, "suitup-gallery: no offscreen OpenGL context, nothing to draw with\n");
        return 1;
    }
    int failed = 0;
    for (const gallery::Sheet& s : sheets) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), s.name) == wanted.end())
            continue;
        if (!s.shoot(*renderer, out)) ++failed;
    }
    return failed == 0 ? 0 : 1;
}
