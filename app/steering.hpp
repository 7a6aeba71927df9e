#pragma once
// Where the built-in player steers: from what lies on the track ahead of the hero, as a player
// sees it, the sideways place the pointer should go to. Pieces come first, diamonds on the way,
// the gate of the steered hero before either, and no line runs into an obstacle. A hero turns
// no faster than it runs, so what lies further to the side than ahead cannot be had.

#include <span>

namespace app {

struct TrackItem {
    enum class Kind { Piece, Diamond, Gate, Obstacle };
    Kind kind = Kind::Piece;
    float ahead = 0.0f;     // distance in front of the hero, along the track
    float side = 0.0f;      // sideways from the pointer, to its right
    float halfWidth = 0.0f; // obstacles: half their width across the track
    bool ownGate = false;   // gates: the steered hero's own
};

// How far sideways the pointer can go, relative to where it is now.
struct Lane {
    float from = -1e9f;
    float to = 1e9f;
};

// The sideways place (relative to the pointer) to steer to; 0 keeps the pointer's line.
// `heroSide`: where the hero is now, sideways from the pointer. A piece or diamond too far to
// the side to be reached before it passes is let go for the next; an obstacle is passed on a
// side inside the lane.
float SteerTarget(std::span<const TrackItem> items, float heroSide = 0.0f, Lane lane = {});

} // namespace app
