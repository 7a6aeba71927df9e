// Store positions to heroes, and heroes to their live saved store records.

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "tests/game/support/scratch_profile.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace {

using game::CharacterSwitcher;
using game::CharacterType;

// One row of the table: a store position and the hero expected for it, or no hero where the
// conversion must throw.
struct IndexCase {
    int num;
    std::optional<CharacterType> hero; // none: "NUM IS NOT SET"
};

class ConvertIntToCharacter : public ::testing::TestWithParam<IndexCase> {};

TEST_P(ConvertIntToCharacter, MapsTheStoreOrderAndRefusesTheRest) {
    const IndexCase c = GetParam();
    if (c.hero) {
        EXPECT_EQ(CharacterSwitcher::ConvertIntToCharacter(c.num), *c.hero);
        // Ends the mapped rows here, so the code below runs just for positions that must be
        // refused.
        return;
    }
    try {
        CharacterSwitcher::ConvertIntToCharacter(c.num);
        // Reached only when the call above returned instead of throwing.
        FAIL() << "no error for " << c.num;
    } catch (const game::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "NUM IS NOT SET");
    }
}

// Covers positions 0 to 6 plus the neighbour on either side, -1 and 7, which must both be refused.
INSTANTIATE_TEST_SUITE_P(
    StoreOrder, ConvertIntToCharacter,
    ::testing::Values(IndexCase{-1, std::nullopt}, IndexCase{0, CharacterType::Duskren},
                      IndexCase{1, CharacterType::Gromak}, IndexCase{2, CharacterType::Balgrim},
                      IndexCase{3, CharacterType::Korvath}, IndexCase{4, CharacterType::Tessaro},
                      IndexCase{5, CharacterType::Mirelle}, IndexCase{6, CharacterType::Nyssra},
                      IndexCase{7, std::nullopt}),
    [](const auto& info) {
        const int n = info.param.num;
        // A gtest parameter name may not contain a minus sign, so -1 becomes "Minus1" while 3
        // stays "3".
        return n < 0 ? std::string("Minus") + std::to_string(-n) : std::to_string(n);
    });

TEST(CharacterSwitcher, GetDataByCharacterIsTheLiveRecordOfThatHero) {
    test::ScratchProfile profile;
    engine::Runtime rt;
    rt.CreateObject("SaveLoadSystem").AddComponent<game::SaveLoadSystem>(profile.prefs());
    game::GameData& saved = game::SLS::Data()->Game;

    // Writes through the returned reference. If the call gave back a copy, the 2 would never show
    // up in `saved`.
    CharacterSwitcher::GetDataByCharacter(CharacterType::Mirelle).SkinUsedByNow = 2;
    EXPECT_EQ(saved.MirelleData.Value().SkinUsedByNow, 2);
    // Another hero's record stays at 0, so the write reached Mirelle's alone.
    EXPECT_EQ(saved.NyssraData.Value().SkinUsedByNow, 0);
    EXPECT_TRUE(CharacterSwitcher::GetDataByCharacter(CharacterType::Korvath).IsCharacterAvailable);
    // A value outside the named heroes throws instead of yielding some record.
    EXPECT_THROW(CharacterSwitcher::GetDataByCharacter(static_cast<CharacterType>(7)),
                 game::NotImplementedError);
}

} // namespace
