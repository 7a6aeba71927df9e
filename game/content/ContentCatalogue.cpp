/*
 * Keeps one sorted map of builders for each kind of content: Register fills it, while Has, Build
 * and Names look things up there, so a name has to be registered before it can be built.
 */
#include "game/content/ContentCatalogue.hpp"

namespace game::content {

std::string_view KindName(ContentKind kind) {
    // Indexed by the enum's value, so the order here must follow ContentKind; a new kind needs its
    // name at the same place.
    constexpr std::array<std::string_view, kContentKindCount> names{
        "hero body", "slot look", "piece look", "gate head", "block", "effect", "animator", "clip"};
    return names[static_cast<std::size_t>(kind)];
}

void ContentCatalogue::Register(ContentKind kind, std::string name, Builder builder) {
    entries_[static_cast<std::size_t>(kind)].insert_or_assign(std::move(name), std::move(builder));
}

bool ContentCatalogue::Has(ContentKind kind, std::string_view name) const {
    return Of(kind).contains(name);
}

bool ContentCatalogue::Build(ContentKind kind, std::string_view name, engine::GameObject& under,
                             const LookOptions& options) const {
    const Entries& entries = Of(kind);
    const auto it = entries.find(name);
    if (it == entries.end()) return false;
    it->second(under, options);
    return true;
}

std::vector<std::string> ContentCatalogue::Names(ContentKind kind) const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Of(kind))
        names.push_back(name);
    return names;
}

} // namespace game::content
