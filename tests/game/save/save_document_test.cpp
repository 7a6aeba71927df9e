// The saved document: the new game's exact bytes, older and edited documents, and values of the
// wrong type, which keep their defaults.

#include "game/save/SaveDocument.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::SaveDocument::Parse;
using game::SaveDocument::Serialize;

// One hero's store record as the document holds it.
std::string Skin(bool available) {
    // Only the availability varies. The other members are the defaults every hero starts with,
    // such as 2 ads to watch and a cost of 200. In the new game below Korvath alone gets true.
    return std::string("{\"Value\":{\"IsCharacterAvailable\":") + (available ? "true" : "false") +
           ",\"IsAdSkinAvailable\":false,\"IsDiamondSkinAvailable\":false,"
           "\"CurrentlyAdWatched\":0,\"ADSkinCountToWatch\":2,\"DiamondCost\":200,"
           "\"SkinUsedByNow\":0}}";
}

// Kept literal on purpose: this is the file other builds of the game read.
const std::string kNewGame =
    std::string(
        "{\"Game\":{\"Level\":{\"Value\":0},\"Coins\":{\"Value\":0},"
        "\"StrenghtsUpgradeSum\":{\"Value\":10},\"SpeedUpgradeSum\":{\"Value\":10},"
        "\"IncomeUpgradeSum\":{\"Value\":10},\"StrenghtsUpgradeLVL\":{\"Value\":0},"
        "\"SpeedUpgradeLVL\":{\"Value\":0},\"IncomeUpgradeLVL\":{\"Value\":0},"
        "\"iIsFirstUpgrade\":{\"Value\":false},\"IsAllCharactersUnlock\":{\"Value\":false},"
        "\"IsFirstLevelComplete\":{\"Value\":false},\"CurrentCharacterToUnlock\":{\"Value\":0},"
        "\"CurrentLevelForCharacter\":{\"Value\":0},\"DuskrenData\":") +
    Skin(false) + ",\"GromakData\":" + Skin(false) + ",\"KorvathData\":" + Skin(true) +
    ",\"BalgrimData\":" + Skin(false) + ",\"TessaroData\":" + Skin(false) +
    ",\"MirelleData\":" + Skin(false) + ",\"NyssraData\":" + Skin(false) +
    "},\"Settings\":{\"SoundEnabled\":{\"Value\":true},\"VibrationEnabled\":{\"Value\":true}},"
    "\"TutorialData\":{\"Passed\":{\"Value\":[]}}}";

TEST(SaveDocument, NewGameIsWrittenByteForByte) {
    // Comparing text instead of values also pins the order of the keys, their spelling and the
    // lack of spaces.
    EXPECT_EQ(Serialize(game::SaveLoadData{}), kNewGame);
}

TEST(SaveDocument, WhatIsWrittenReadsBackTheSame) {
    game::SaveLoadData data;
    // The values set here differ from the defaults, so one lost in reading would fall back to its
    // default and change the second text. Level, for example, would come back as 0 instead of 7.
    data.Game.Level.Load(7);
    data.Game.Coins.Load(1234);
    data.Game.IsFirstLevelComplete.Load(true);
    // Value() gives a reference to the hero's record, so single members can be edited in place.
    data.Game.MirelleData.Value().SkinUsedByNow = 2;
    data.Game.MirelleData.Value().CurrentlyAdWatched = 1;
    data.Settings.VibrationEnabled.Load(false);
    data.TutorialData.Passed.Load({0, 3});
    const std::string text = Serialize(data);
    const auto parsed = Parse(text);
    ASSERT_TRUE(parsed.data) << parsed.error;
    // An empty list means that no value was rejected and replaced by its default.
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(Serialize(*parsed.data), text);
}

TEST(SaveDocument, OlderDocumentWithoutTutorialDataLoads) {
    std::string text = Serialize(game::SaveLoadData{});
    // TutorialData is the last member of the document, so cutting at the comma before it loses
    // only that section and the outer closing brace, which is put back.
    text = text.substr(0, text.find(",\"TutorialData\"")) + "}";
    const std::string withLevel = [&] {
        std::string t = text;
        // 19 is the length of the text being replaced, from the quote before Level to its closing
        // brace. The quote in front of the name keeps the search from stopping at
        // CurrentLevelForCharacter.
        t.replace(t.find("\"Level\":{\"Value\":0}"), 19, "\"Level\":{\"Value\":4}");
        return t;
    }();
    const auto parsed = Parse(withLevel);
    ASSERT_TRUE(parsed.data) << parsed.error;
    EXPECT_TRUE(parsed.problems.empty());
    // Level 4 shows that the rest of the document was really read, and not swapped for a new game
    // because a section was absent.
    EXPECT_EQ(parsed.data->Game.Level.Value(), 4);
    EXPECT_TRUE(parsed.data->TutorialData.Passed.Value().empty());
    EXPECT_TRUE(parsed.data->Settings.SoundEnabled.Value());
}

// A document, a check of the data read from it, and the number of values that had to be rejected.
// Unknown keys and absent members do not count as problems.
struct EditedCase {
    const char* name;
    const char* document;
    std::function<void(const game::SaveLoadData&)> check;
    std::size_t problems;
};

class EditedDocument : public ::testing::TestWithParam<EditedCase> {};

TEST_P(EditedDocument, TakesWhatFitsAndKeepsDefaultsForTheRest) {
    const auto parsed = Parse(GetParam().document);
    // Wrong types inside the document never refuse it as a whole. Data is absent only when the
    // text is not a JSON object, as the last test shows.
    ASSERT_TRUE(parsed.data) << parsed.error;
    GetParam().check(*parsed.data);
    EXPECT_EQ(parsed.problems.size(), GetParam().problems);
}

std::vector<EditedCase> EditedCases() {
    using D = const game::SaveLoadData&;
    // A rejected value costs one problem and leaves its neighbours alone. What counts as one value
    // differs: a list or a section of the wrong type falls as a whole, while a hero's record is
    // taken member by member.
    return {
        {"EmptyObjectIsAllDefaults", "{}",
         [](D d) {
             // These defaults are not zero or false, so cells that were merely cleared would be
             // noticed.
             EXPECT_EQ(d.Game.StrenghtsUpgradeSum.Value(), 10);
             EXPECT_TRUE(d.Game.KorvathData.Value().IsCharacterAvailable);
         },
         0},
        {"UnknownKeysAreIgnored", R"({"Extra":1,"Game":{"Level":{"Value":2,"Other":0},"New":{}}})",
         [](D d) { EXPECT_EQ(d.Game.Level.Value(), 2); }, 0},
        {"MissingValueMemberKeepsDefault", R"({"Game":{"Coins":{}}})",
         [](D d) { EXPECT_EQ(d.Game.Coins.Value(), 0); }, 0},
        {"TextForANumber", R"({"Game":{"Level":{"Value":"3"},"Coins":{"Value":5}}})",
         [](D d) {
             // The text "3" is not converted to a number, and Coins beside it is still read.
             EXPECT_EQ(d.Game.Level.Value(), 0);
             EXPECT_EQ(d.Game.Coins.Value(), 5);
         },
         1},
        {"FractionAndOutOfRangeNumbers",
         R"({"Game":{"Level":{"Value":1.5},"Coins":{"Value":99999999999}}})",
         [](D d) {
             // 1.5 is not cut to 1, and 99999999999, which is above 2147483647, is neither clamped
             // nor wrapped.
             EXPECT_EQ(d.Game.Level.Value(), 0);
             EXPECT_EQ(d.Game.Coins.Value(), 0);
         },
         2},
        {"NumbersBeyondSixtyFourBitsKeepDefaults",
         R"({"Game":{"Level":{"Value":18446744073709551615},"Coins":{"Value":9223372036854775808},)"
         R"("SpeedUpgradeSum":{"Value":-9223372036854775809},"IncomeUpgradeSum":{"Value":4294967295},)"
         R"("StrenghtsUpgradeSum":{"Value":2147483647}}})",
         [](D d) {
             // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1
             // if cast to a signed one. The value for Coins is one above the signed 64-bit
             // maximum.
             EXPECT_EQ(d.Game.Level.Value(), 0);
             EXPECT_EQ(d.Game.Coins.Value(), 0);
             // One below the signed 64-bit minimum.
             EXPECT_EQ(d.Game.SpeedUpgradeSum.Value(), 10);
             // 4294967295 fits easily in 64 bits but would become -1 in a 32-bit int, so the range
             // check has to be against the cell's own type.
             EXPECT_EQ(d.Game.IncomeUpgradeSum.Value(), 10);
             EXPECT_EQ(d.Game.StrenghtsUpgradeSum.Value(), 2147483647); // the largest that fits
         },
         4},
        {"NumberForAFlag", R"({"Settings":{"SoundEnabled":{"Value":0}}})",
         [](D d) { EXPECT_TRUE(d.Settings.SoundEnabled.Value()); }, 1},
        {"ListWithABadItemKeepsTheDefaultList", R"({"TutorialData":{"Passed":{"Value":[1,"x"]}}})",
         [](D d) { EXPECT_TRUE(d.TutorialData.Passed.Value().empty()); }, 1},
        {"HeroRecordTakesItsGoodMembers",
         R"({"Game":{"GromakData":{"Value":{"IsCharacterAvailable":true,"DiamondCost":"cheap"}}}})",
         [](D d) {
             // The flag is kept although "cheap" beside it is rejected, and the cost stays at its
             // default of 200.
             EXPECT_TRUE(d.Game.GromakData.Value().IsCharacterAvailable);
             EXPECT_EQ(d.Game.GromakData.Value().DiamondCost, 200);
         },
         1},
        {"SectionOfTheWrongType", R"({"Game":[],"Settings":{"VibrationEnabled":{"Value":false}}})",
         [](D d) {
             // The array in place of Game is one problem, however many cells it leaves at their
             // defaults, and Settings is still read.
             EXPECT_EQ(d.Game.SpeedUpgradeSum.Value(), 10);
             EXPECT_FALSE(d.Settings.VibrationEnabled.Value());
         },
         1},
        {"NullCellKeepsDefault", R"({"Game":{"KorvathData":null}})",
         [](D d) { EXPECT_TRUE(d.Game.KorvathData.Value().IsCharacterAvailable); }, 1},
    };
}

// The case names become parts of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EditedDocument, ::testing::ValuesIn(EditedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveDocument, UnreadableTextIsRefusedWithAReason) {
    // The first two are not valid JSON. The other three are, but their top level is an array, a
    // number or a string and not an object.
    for (const char* text : {"{\"Game\":", "not json", "[1,2]", "42", "\"Data\""}) {
        const auto parsed = Parse(text);
        EXPECT_FALSE(parsed.data) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

} // namespace
