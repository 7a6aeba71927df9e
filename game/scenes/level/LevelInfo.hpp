#pragma once
// The root of a level scene: which file it was built from and the level's name, for testers and
// tools. The level's components get their settings from their assemblers, through their
// fields, never from here.

#include "engine/scene/component.hpp"

#include <string>

namespace game::level {

class LevelInfo : public engine::Component {
  public:
    LevelInfo(std::string file, std::string name)
        : file_(std::move(file)), name_(std::move(name)) {}

    const std::string& file() const { return file_; }
    const std::string& name() const { return name_; }

  private:
    std::string file_;
    std::string name_;
};

} // namespace game::level
