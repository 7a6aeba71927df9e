// The testers' tools on the right edge, under the restart button: a small "QA" button that
// opens the console (a level scene number, a jump, and ending the level won or lost) and the
// frames-per-second label.
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/services/FPSCounter.hpp"
#include "game/services/QAConsole.hpp"
#include "game/services/TestController.hpp"
#include "game/ui/HudLayout.hpp"
#include "game/ui/UiKit.hpp"

namespace game {

using namespace ui_kit;

// Puts the QA button, the frame-rate label and the console window under one `tools` object, so
// that a single SetActive brings them to life together. The widgets come first because the console
// is then given pointers to them.
void BuildTesterTools(engine::GameObject& hud) {
    const engine::Vec2 topRight{1.0f, 1.0f};
    const engine::Vec2 centre{0.5f, 0.5f};
    // Built inactive and switched on once its fields are set: the console wires its buttons
    // when it is created.
    engine::GameObject& tools = Element(hud, "QAConsole", Fill());
    tools.SetActive(false);

    // This button stays outside the window it opens; as a child of the window it would be hidden
    // along with it.
    engine::ui::Image& toggle =
        Picture(tools, "showQAConsoleButton", At(topRight, {-44.0f, -262.0f}, {68.0f, 44.0f}),
                Rounded(22), colors::kShade.WithAlpha(0.35f), true);
    auto& toggleButton = toggle.gameObject().AddComponent<engine::ui::Button>();
    Label(toggle.gameObject(), "Caption", Fill(), "QA", sizes::kSmall,
          colors::kText.WithAlpha(0.75f));

    // Shares the QA button's x of -44 and sits 42 units lower (-304 against -262), so the two
    // should be moved together.
    engine::ui::Text& fps =
        Label(tools, "FPSCounter", At(topRight, {-44.0f, -304.0f}, {80.0f, 34.0f}), "",
              sizes::kSmall, colors::kText.WithAlpha(0.75f));
    // The counter lives on the label's own object and writes to that label, which is empty until
    // then.
    fps.gameObject().AddComponent<FPSCounter>().counterText = &fps;

    // Title, field and buttons are anchored to the window's top edge and the hint to its bottom
    // edge. Moving the window carries them all; changing its height of 470 shifts the hint
    // relative to the rest.
    engine::ui::Image& panel =
        Picture(tools, "qaPanel", At(centre, {0.0f, 120.0f}, {560.0f, 470.0f}), Rounded(36),
                engine::Color::Rgb(30, 26, 56, 235), true);
    Label(panel.gameObject(), "Title", At({0.5f, 1.0f}, {0.0f, -50.0f}, {520.0f, 60.0f}), "TESTER",
          sizes::kHeading);
    // Shares its y of -140 and height of 86 with the GO button, which makes them one row.
    engine::ui::Image& field = Picture(panel.gameObject(), "levelInputField",
                                       At({0.5f, 1.0f}, {-90.0f, -140.0f}, {320.0f, 86.0f}),
                                       Rounded(20), engine::Color::White(), true);
    auto& input = field.gameObject().AddComponent<engine::ui::InputField>();
    input.SetContentType(engine::ui::ContentType::IntegerNumber);
    // Four characters make 9999 the largest number that can be typed. The field starts empty, so a
    // press on GO can come with no number in it.
    input.SetCharacterLimit(4);
    input.SetTextComponent(&Label(field.gameObject(), "Text", Fill({20, 0, 20, 0}), "",
                                  sizes::kBody, colors::kDarkText));
    // Uses the same insets and text size as the label for typed text, so the digits appear where
    // the hint stood.
    input.SetPlaceholder(&Label(field.gameObject(), "Placeholder", Fill({20, 0, 20, 0}),
                                "level scene", sizes::kBody, colors::kDarkText.WithAlpha(0.45f)));
    const RaisedButton load = Raised(panel.gameObject(), "loadLevelButton",
                                     At({0.5f, 1.0f}, {170.0f, -140.0f}, {150.0f, 86.0f}),
                                     colors::kBlue, "GO", sizes::kBody);
    // WIN and LOSE mirror each other at x -128 and 128. Their centres are 256 apart and each is
    // 236 wide, which leaves a gap of 20; a wider button needs a larger offset.
    const RaisedButton win = Raised(panel.gameObject(), "winLevelButton",
                                    At({0.5f, 1.0f}, {-128.0f, -270.0f}, {236.0f, 96.0f}),
                                    colors::kGreen, "WIN", sizes::kBody);
    const RaisedButton lose = Raised(panel.gameObject(), "loseLevelButton",
                                     At({0.5f, 1.0f}, {128.0f, -270.0f}, {236.0f, 96.0f}),
                                     colors::kRed, "LOSE", sizes::kBody);
    Label(panel.gameObject(), "Hint", At({0.5f, 0.0f}, {0.0f, 56.0f}, {520.0f, 40.0f}),
          "Jump to a level scene, or end this level", sizes::kSmall, colors::kText.WithAlpha(0.7f));
    // Closes the window alone. The QA button and the frame-rate label are its siblings, so they
    // are not affected.
    panel.gameObject().SetActive(false);

    // A new console field belongs in this block, before `tools` is switched on: a button assigned
    // later would still be null when the console wires its clicks.
    auto& console = tools.AddComponent<QAConsole>();
    console.showQAConsoleButton = &toggleButton;
    console.qaPanel = &panel.gameObject();
    console.levelInputField = &input;
    console.loadLevelButton = load.button;
    console.winLevelButton = win.button;
    console.loseLevelButton = lose.button;
    tools.AddComponent<TestController>();
    // Has to stay last, after both components are added and the console's references are filled.
    tools.SetActive(true);
}

} // namespace game
