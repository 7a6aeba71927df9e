// The level fuzzer reads with the names a level file may use but without their builders. They
// must stay the game's own: a name missing there would stop the fuzzer at every input using it,
// and the reader's paths past it would never be fuzzed.

#include "fuzz/level_content_names.hpp"
#include "game/content/GameContent.hpp"

#include <gtest/gtest.h>

namespace {

using game::content::ContentKind;

TEST(LevelFuzzNames, AreTheGameCataloguesPiecesAndBlocks) {
    const auto names = fuzz::LevelContentNames();
    for (const ContentKind kind : {ContentKind::Piece, ContentKind::Block}) {
        SCOPED_TRACE(game::content::KindName(kind));
        EXPECT_EQ(names.Names(kind), game::content::GameContent().Names(kind));
    }
}

} // namespace
