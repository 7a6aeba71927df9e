#pragma once
// A game run: in a window when one can be opened (and not --headless), headless otherwise.

#include "options.hpp"

namespace app {

// Exit status: 0 the run ended as asked, 1 it failed on the way (a script line that could not
// be carried out, an unusable profile, trace or screenshot file), 2 bad arguments or script.
int RunGame(const RunOptions& options);

} // namespace app
