#pragma once
// The shipped files a game made inside a test process reads: the source tree's assets
// (SUITUP_SOURCE_DIR, which every test has), as the program in the build folder does.

#include <cstdlib>
#include <string>

namespace support {

inline void UseSourceAssets() {
    ::setenv("SUITUP_ASSETS_DIR",
             (std::string(std::getenv("SUITUP_SOURCE_DIR")) + "/assets").c_str(), 1);
}

} // namespace support
