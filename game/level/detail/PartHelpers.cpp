/*
 * Helpers for reading and writing the values that several parts of a level file share. The writers
 * turn floats, vectors, placements and colours into short JSON forms, and the readers go through a
 * Node, so the keys they ask for count as read.
 */
#include "game/level/detail/Parts.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace game::level::detail {

OJson ToNumber(float f) {
    // Whole values are written as integers; the 1e9 limit keeps the cast well inside 64 bits.
    if (std::isfinite(f) && std::abs(f) < 1e9f && f == std::trunc(f))
        return static_cast<std::int64_t>(f);
    // Going through the shortest text gives the double 1.2 for 1.2f, where a plain widening would
    // keep the float's extra digits.
    return std::stod(fmt::format("{}", f));
}

OJson ToJson(const engine::Vec3& v) {
    return OJson::array({ToNumber(v.x), ToNumber(v.y), ToNumber(v.z)});
}

OJson ToJson(const Placement& p) {
    return OJson{{"position", ToJson(p.position)}, {"rotation", ToJson(p.rotation)}};
}

std::string ToHex(const engine::Color& c) {
    auto b = [](float f) {
        // Clamped first, so each channel fits two hex digits: 0.5 becomes 127.5, rounds to 128 and
        // prints as 80.
        return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    };
    return c.a >= 1.0f ? fmt::format("#{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b))
                       : fmt::format("#{:02x}{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b), b(c.a));
}

std::string ToName(CharacterType t) {
    return std::string(CharacterName(t));
}

std::string ReadContentName(Node& n, const char* key, std::string def,
                            const content::ContentCatalogue& content, content::ContentKind kind) {
    std::string name = n.String(key, std::move(def));
    if (!content.Has(kind, name)) {
        std::string known;
        for (const auto& k : content.Names(kind))
            known += (known.empty() ? "" : ", ") + k;
        n.FailAt(key, fmt::format("unknown {} '{}' (the game's content has {})",
                                  content::KindName(kind), name, known.empty() ? "none" : known));
    }
    return name;
}

Placement ReadPlacement(Node& n) {
    Placement p;
    p.position = n.Vec3("position", p.position);
    p.rotation = n.Vec3("rotation", p.rotation);
    return p;
}

} // namespace game::level::detail
