#pragma once
// The run's part of a level file: the track, the pointer's start, the heroes, gates, costume
// pieces, diamonds, coins, obstacles, decorations and the sky. Read by the run assembler
// (game/run/RunAssembler). Every member has the default a level gets when its file leaves the
// key out; a new key is a new member with its default (docs/level-format.md).

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"
#include "game/core/BodyParts.hpp"
#include "game/core/CharacterType.hpp"
#include "game/level/Placement.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::level {

// A block shape placed relative to its owner (obstacle layouts, decoration).
struct Block {
    std::string shape = "box"; // a content name of the Block kind (box, rounded_box, sphere, ...)
    engine::Vec3 offset{0.0f};
    engine::Vec3 size{1.0f};
    engine::Color color = engine::Color::Rgb(230, 70, 70);
};

struct TrackSection {
    float length = 40.0f;
    float width = 14.0f;
    // The change of heading where the section starts, in degrees about the vertical (positive
    // bends the track to the right): the section, and every one after it, is built turned by
    // it, until a turn straightens it.
    float heading = 0.0f;
    // A section with a turn swings to this yaw (in the world) when the hero reaches its start.
    std::optional<float> turnAngle;
    float turnTime = 1.0f;
    engine::tween::Ease turnEase = engine::tween::Ease::InOutSine;
};

struct Track {
    std::vector<TrackSection> sections;
    bool walls = true;
    float wallHeight = 1.2f;
    engine::Color groundColor = engine::Color::Rgb(120, 200, 255);
    engine::Color wallColor = engine::Color::Rgb(255, 255, 255);
};

struct Hero {
    CharacterType type = CharacterType::Korvath;
    Placement placement;
    // Stages of each slot's look: 2 means empty and complete.
    int stagesPerSlot = 2;
    std::vector<BodyParts> slots; // every slot when the file lists none
};

struct Gate {
    CharacterType hero = CharacterType::Korvath;
    bool isRight = false;
    engine::Vec3 position{0.0f};
    engine::Vec3 size{6.0f, 4.0f, 0.5f};
    bool head = true; // a floating head of the gate's hero above it
};

struct Piece {
    BodyParts slot = BodyParts::Head;
    engine::Vec3 position{0.0f};
    // One look per hero: the content name (Piece kind) of that hero's version of the piece.
    std::map<CharacterType, std::string> looks;
    // The look shown before any gate is passed (none: hidden until the first gate).
    std::optional<CharacterType> initialLook;
};

struct Slider {
    engine::Vec3 start{0.0f};
    engine::Vec3 end{0.0f};
    float time = 1.0f; // one way
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;
    bool lookAtEnd = false;
};

struct Spinner {
    engine::Vec3 speed{0.0f, 90.0f, 0.0f}; // degrees per second about the own axes
};

struct Obstacle {
    engine::Vec3 position{0.0f};
    engine::Vec3 size{2.0f, 2.0f, 1.0f}; // the trigger volume
    // Layouts; all three present or the obstacle stays sunk.
    std::vector<Block> left, right, current;
    std::optional<Slider> slider;
    std::optional<Spinner> spinner;
};

struct Decoration {
    Block block;
    engine::Vec3 position{0.0f};
    engine::Vec3 rotate{0.0f, 360.0f, 0.0f}; // degrees added per turn
    float turnTime = 2.0f;
    bool loop = true;
    engine::tween::Ease ease = engine::tween::Ease::Linear;
};

struct Sky {
    engine::Color top = engine::Color::Rgb(96, 170, 255);
    engine::Color horizon = engine::Color::Rgb(220, 240, 255);
    engine::Color bottom = engine::Color::Rgb(150, 200, 130);
};

struct RunSettings {
    Track track;
    Placement pointer;
    std::vector<Hero> heroes; // the first is the starting hero
    std::vector<Gate> gates;
    std::vector<Piece> pieces;
    std::vector<engine::Vec3> diamonds;
    std::vector<engine::Vec3> coins; // fly to the coin counter when the hero runs into them
    std::vector<Obstacle> obstacles;
    std::vector<Decoration> decorations;
    Sky sky;

    // Length of the track along z from its start.
    float TrackLength() const;
    bool HasHero(CharacterType type) const;
};

} // namespace game::level
