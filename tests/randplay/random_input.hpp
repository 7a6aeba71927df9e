#pragma once
// What random play does with its finger and the buttons: steps, each of which becomes a few
// script lines when it is played (a click picks from the buttons offered at that moment), and
// RapidCheck's generator of whole sequences of them.

#include <cstdint>
#include <ostream>
#include <rapidcheck.h>
#include <vector>

namespace randplay {

struct Step {
    enum class Kind {
        Wait,    // `frames` frames of nothing
        Tap,     // a tap at (x, y)
        Hold,    // a press at (x, y), dragged sideways by `sway` for `frames` frames, released
        Press,   // a press at (x, y) that stays down for later steps
        Drag,    // the held pointer dragged by `sway` for `frames` frames
        Release, // the held pointer let go where it is
        Click,   // the button `pick` (modulo their number) of those clickable now
        Taps,    // `count` taps at (x, y), `frames` frames apart: a battle's punches
        CloseAd, // a tap on the full-screen ad's close control
    };
    Kind kind = Kind::Wait;
    int frames = 1;
    int count = 1;
    int pick = 0;
    int x = 50;   // percent of the screen's width, from the left
    int y = 50;   // percent of its height, from the bottom
    int sway = 0; // percent of the screen's width a drag moves in a second
};

struct Sequence {
    std::uint64_t seed = 0;  // the game's own seed
    bool skipVideos = false; // the simulated viewer closes each video halfway
    // The saved record it starts from: the level number (0: the first level, with its
    // tutorial) and the coins.
    int level = 0;
    int coins = 0;
    std::vector<Step> steps;
};

void showValue(const Step& step, std::ostream& out);
void showValue(const Sequence& sequence, std::ostream& out);

// Sequences of up to twice `most` steps (`most` on average), weighted so that a sequence
// starts runs, waits through them and punches in the battles as well as pressing everything
// else.
rc::Gen<Sequence> Sequences(int most);

} // namespace randplay
