// Text entry: what typed text a field keeps, and the editing cycle (click, type, submit or
// leave) as the interface drives it.

#include "engine/ui/input_field.hpp"
#include "engine/ui/text_edit.hpp"
#include "ui_fixture.hpp"

namespace uitest {
namespace {

using engine::GameObject;
using ui::ContentType;
using ui::EditKey;

// One call of Append: expected is the whole resulting text, not just the added part. A limit of 0
// means no limit, and name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct AppendCase {
    const char* name;
    const char* current;
    const char* typed;
    ContentType type;
    int limit;
    const char* expected;
};

class TextRules : public ::testing::TestWithParam<AppendCase> {};

TEST_P(TextRules, AppendKeepsWhatTheFieldAllows) {
    const AppendCase& c = GetParam();
    EXPECT_EQ(ui::text_edit::Append(c.current, c.typed, c.type, c.limit), c.expected);
}

// Refused characters are skipped one at a time and the rest still goes in. In
// BrokenBytesAreDropped the lead byte before the bracket lacks its continuation byte, so it is
// dropped but the bracket stays. That literal is split before the c because c is a hex digit and
// would be read into the escape. With a limit of 3 and one character present, two more two-byte
// characters fit and the x does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRules,
    ::testing::Values(
        AppendCase{"Plain", "ab", "cd", ContentType::Standard, 0, "abcd"},
        AppendCase{"OneLineOnly", "", "a\nb\tc\x7f", ContentType::Standard, 0, "abc"},
        AppendCase{"MultiByteCharactersStayWhole", "", "h\xc3\xa9\xe2\x82\xac",
                   ContentType::Standard, 0, "h\xc3\xa9\xe2\x82\xac"},
        AppendCase{"BrokenBytesAreDropped", "",
                   "a\xc3(b\xff\xed\xa0\x80"
                   "c",
                   ContentType::Standard, 0, "a(bc"},
        AppendCase{"LimitCountsCharactersNotBytes", "\xc3\xa9", "\xc3\xa9\xc3\xa9x",
                   ContentType::Standard, 3, "\xc3\xa9\xc3\xa9\xc3\xa9"},
        AppendCase{"AFullFieldTakesNothing", "abc", "d", ContentType::Standard, 3, "abc"},
        AppendCase{"IntegerKeepsDigits", "", "1a2 3", ContentType::IntegerNumber, 0, "123"},
        AppendCase{"IntegerTakesALeadingMinusOnly", "", "-4-2", ContentType::IntegerNumber, 0,
                   "-42"},
        AppendCase{"IntegerRefusesAMinusAfterDigits", "7", "-", ContentType::IntegerNumber, 0,
                   "7"}),
    [](const ::testing::TestParamInfo<AppendCase>& info) { return info.param.name; });

// The parameterised cases are registered as Cases/TextRules, so this plain test can share the
// suite name.
TEST(TextRules, RemoveLastTakesOneWholeCharacter) {
    using ui::text_edit::RemoveLast;
    EXPECT_EQ(RemoveLast(""), "");
    EXPECT_EQ(RemoveLast("ab"), "a");
    EXPECT_EQ(RemoveLast("a\xe2\x82\xac"), "a");
    EXPECT_EQ(RemoveLast("a\xf0\x9f\x98\x80"), "a");
    EXPECT_EQ(RemoveLast("a\x82"), "a") << "a stray continuation byte goes alone";
    // The invalid last byte counts as one: h, a two-byte character, a three-byte character and the
    // stray byte make 4.
    EXPECT_EQ(ui::text_edit::CodePointCount("h\xc3\xa9\xe2\x82\xac\xff"), 4u);
}

// The level box of a tester panel: a field with a label and a placeholder, over a touch area.
struct Fields : UiTest {
    // Members are initialised in the order they are declared, so the canvas must come before its
    // boxes and each box before the component added to it. The field is made after the touch area
    // and therefore lies on top of it.
    GameObject& canvas = MakeCanvas("Main");
    GameObject& touchArea = Box(canvas, "TouchArea", {0, 0, 720, 1280});
    // The box spans x 100 to 400 and y 600 to 680: a tap at (200, 640) hits it, one at (50, 50)
    // hits only the touch area.
    GameObject& fieldObject = Box(canvas, "levelInputField", {100, 600, 300, 80});
    ui::InputField& field = fieldObject.AddComponent<ui::InputField>();
    ui::Text& label = Box(fieldObject, "Text", {0, 0, 300, 80}, false).AddComponent<ui::Text>();
    ui::Text& hint =
        Box(fieldObject, "Placeholder", {0, 0, 300, 80}, false).AddComponent<ui::Text>("level");
    // What the field reports goes here, while the pointer events heard by the touch area go to the
    // fixture's journal.
    Journal events;

    // The callbacks are added last, so nothing done during setup can leave an entry in events.
    Fields() {
        Listen(touchArea);
        field.SetTextComponent(&label);
        field.SetPlaceholder(&hint);
        field.SetContentType(ContentType::IntegerNumber);
        field.onValueChanged.Add(
            [this](const std::string& t) { events.push_back("changed:" + t); });
        field.onSubmit.Add([this](const std::string& t) { events.push_back("submit:" + t); });
        field.onEndEdit.Add([this](const std::string& t) { events.push_back("end:" + t); });
    }
    // Queued input is handled by the step, so each call takes a frame of its own. A test that
    // needs several inputs in one frame queues them directly.
    void Type(const std::string& text) {
        ui.QueueText(text);
        rt.Step();
    }
    void Key(EditKey key) {
        ui.QueueKey(key);
        rt.Step();
    }
};

TEST_F(Fields, ClickTypeAndSubmit) {
    Type("5"); // not editing yet: dropped
    EXPECT_TRUE(field.text().empty());
    Tap({200, 640});
    EXPECT_TRUE(field.isEditing());
    EXPECT_EQ(ui.editingField(), &field);
    ui.QueueText("1");
    ui.QueueText("x2");
    ui.QueueKey(EditKey::Backspace);
    ui.QueueText("7");
    rt.Step(); // text and keys keep their order within a frame
    // Traced: 1 gives "1", x2 loses its x and gives "12", Backspace gives "1", and 7 gives "17".
    // The 5 typed before the click was not saved up.
    EXPECT_EQ(field.text(), "17");
    EXPECT_EQ(label.text(), "17");
    EXPECT_FALSE(hint.enabled());
    Key(EditKey::Submit);
    EXPECT_FALSE(field.isEditing());
    EXPECT_EQ(ui.editingField(), nullptr);
    // Each queued entry that alters the text reports its own change, even within one frame. Submit
    // is reported before the end of editing.
    EXPECT_EQ(events, (Journal{"changed:1", "changed:12", "changed:1", "changed:17", "submit:17",
                               "end:17"}));
    EXPECT_TRUE(journal.empty()) << "the touch area under the field heard nothing";
}

TEST_F(Fields, APressElsewhereOrCancelEndsEditingWithoutSubmitting) {
    Tap({200, 640});
    Type("3");
    Tap({50, 50});
    EXPECT_FALSE(field.isEditing());
    EXPECT_EQ(events, (Journal{"changed:3", "end:3"}));
    // The press that ends the editing is not swallowed: the touch area still gets its full click.
    EXPECT_EQ(journal, (Journal{"TouchArea:down", "TouchArea:up", "TouchArea:click"}));
    Tap({200, 640});
    Key(EditKey::Cancel);
    EXPECT_FALSE(field.isEditing());
    // Cancel does not clear the field.
    EXPECT_EQ(field.text(), "3");
    EXPECT_EQ(events.back(), "end:3");
}

TEST_F(Fields, AnUnusableFieldDoesNotStartEditingAndDeactivationEndsIt) {
    field.SetInteractable(false);
    Tap({200, 640});
    EXPECT_FALSE(field.isEditing());
    field.SetInteractable(true);
    Tap({200, 640});
    ASSERT_TRUE(field.isEditing());
    fieldObject.SetActive(false);
    // No step is needed here: deactivating the object ends the editing at once.
    EXPECT_FALSE(field.isEditing());
    EXPECT_EQ(ui.editingField(), nullptr);
    // The single entry comes from the deactivation, with empty text; the tap on the unusable field
    // reported nothing.
    EXPECT_EQ(events, (Journal{"end:"}));
}

TEST_F(Fields, SetTextFollowsTheSameRulesAndTheEmptyTextShowsThePlaceholder) {
    field.SetCharacterLimit(2);
    field.SetText("4a56");
    // The letter is refused before the limit is counted, so 4 and 5 fill the two places and 6 is
    // left out.
    EXPECT_EQ(field.text(), "45");
    EXPECT_FALSE(hint.enabled());
    field.SetText("45"); // unchanged: no event
    field.SetText("");
    EXPECT_TRUE(hint.enabled());
    // SetText reports one change for the whole new text, not one a character.
    EXPECT_EQ(events, (Journal{"changed:45", "changed:"}));
}

TEST_F(Fields, ClickingASecondFieldMovesTheEditing) {
    auto& otherObject = Box(canvas, "Other", {100, 300, 300, 80});
    // This field has neither a label nor a placeholder, and its content type is left at the
    // default, which accepts letters.
    auto& other = otherObject.AddComponent<ui::InputField>();
    Tap({200, 640});
    Tap({200, 340});
    EXPECT_FALSE(field.isEditing());
    EXPECT_TRUE(other.isEditing());
    // The interface has one editing field at a time, so typed text now goes to the second field
    // alone.
    EXPECT_EQ(ui.editingField(), &other);
    Type("hi");
    EXPECT_EQ(other.text(), "hi");
    EXPECT_TRUE(field.text().empty());
}

} // namespace
} // namespace uitest
