#pragma once
// The root of a level scene: which file it was built from and everything the file said, for
// the level's components to read their settings from.

#include <string>

#include "engine/scene/component.hpp"
#include "game/level/LevelDefinition.hpp"

namespace game::level {

class LevelInfo : public engine::Component {
public:
    LevelInfo(std::string file, LevelDefinition definition)
        : file_(std::move(file)), definition_(std::move(definition)) {}

    const std::string& file() const { return file_; }
    const LevelDefinition& definition() const { return definition_; }

private:
    std::string file_;
    LevelDefinition definition_;
};

} // namespace game::level
