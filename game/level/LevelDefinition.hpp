#pragma once
// Everything a level scene holds, as read from its level file (assets/levels/NN.json).
// Every member has the default a level gets when its file leaves it out.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "game/core/BodyParts.hpp"
#include "game/core/CharacterType.hpp"

namespace game::level {

inline constexpr int kFormatVersion = 1;

struct Placement {
    engine::Vec3 position{0.0f};
    engine::Vec3 rotation{0.0f}; // Euler degrees
};

// A block shape placed relative to its owner (obstacle layouts, decoration).
struct Block {
    std::string shape = "box"; // box, rounded_box, sphere, cylinder, cone, capsule, octahedron
    engine::Vec3 offset{0.0f};
    engine::Vec3 size{1.0f};
    engine::Color color = engine::Color::Rgb(230, 70, 70);
};

struct TrackSection {
    float length = 40.0f;
    float width = 14.0f;
    // A section with a turn swings to this yaw when the hero reaches its start.
    std::optional<float> turnAngle;
    float turnTime = 1.0f;
    std::string turnEase = "InOutSine";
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
    // One look per hero: the content name of that hero's version of the piece.
    std::map<CharacterType, std::string> looks;
    // The look shown before any gate is passed (none: hidden until the first gate).
    std::optional<CharacterType> initialLook;
};

struct Slider {
    engine::Vec3 start{0.0f};
    engine::Vec3 end{0.0f};
    float time = 1.0f; // one way
    std::string ease = "InOutSine";
    bool lookAtEnd = false;
};

struct Spinner {
    engine::Vec3 speed{0.0f, 90.0f, 0.0f}; // degrees per second about the own axes
};

struct Obstacle {
    engine::Vec3 position{0.0f};
    engine::Vec3 size{2.0f, 2.0f, 1.0f}; // the trigger volume
    std::vector<Block> left, right, current; // layouts; all three present or the obstacle stays sunk
    std::optional<Slider> slider;
    std::optional<Spinner> spinner;
};

struct Decoration {
    Block block;
    engine::Vec3 position{0.0f};
    engine::Vec3 rotate{0.0f, 360.0f, 0.0f}; // degrees added per turn
    float turnTime = 2.0f;
    bool loop = true;
    std::string ease = "Linear";
};

struct Finish {
    engine::Vec3 position{0.0f};
    engine::Vec3 size{14.0f, 4.0f, 1.0f};
    engine::Vec3 endPoint{0.0f};
    std::vector<engine::Vec3> dolly; // the cinematic camera's path, at least two points
};

struct Enemy {
    Placement placement;
    int health = 5;
    float delayToPunch = 1.6f;
    float delayToInvokePunch = 0.45f;
    float delayToFlight = 0.6f;
    std::map<CharacterType, float> delaysForFlight;
};

struct Battle {
    float delayForPunch = 0.25f;
};

struct Zone {
    int multiplier = 2;
    engine::Vec3 position{0.0f};
    engine::Vec3 size{8.0f, 6.0f, 6.0f};
};

struct CameraShot {
    engine::Vec3 position{0.0f};
    engine::Vec3 lookAt{0.0f};
    float fieldOfView = 60.0f;
};

struct Cameras {
    CameraShot fight{{4.0f, 4.0f, -6.0f}, {0.0f, 1.5f, 3.0f}, 55.0f};
    CameraShot lastPunch{{-3.0f, 2.0f, -2.0f}, {0.0f, 1.5f, 2.0f}, 45.0f};
    // The finish camera follows the flying enemy at this offset.
    engine::Vec3 finishOffset{0.0f, 6.0f, -12.0f};
    float finishFieldOfView = 60.0f;
};

struct Sky {
    engine::Color top = engine::Color::Rgb(96, 170, 255);
    engine::Color horizon = engine::Color::Rgb(220, 240, 255);
    engine::Color bottom = engine::Color::Rgb(150, 200, 130);
};

struct LevelDefinition {
    int format = kFormatVersion;
    std::string name;
    Track track;
    Placement pointer;
    std::vector<Hero> heroes; // the first is the starting hero
    std::vector<Gate> gates;
    std::vector<Piece> pieces;
    std::vector<engine::Vec3> diamonds;
    std::vector<Obstacle> obstacles;
    std::vector<Decoration> decorations;
    Finish finish;
    Enemy enemy;
    Battle battle;
    std::vector<Zone> zones;
    Cameras cameras;
    Sky sky;

    // Length of the track along z from its start.
    float TrackLength() const;
};

} // namespace game::level
