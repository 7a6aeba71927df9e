/*
 * Play remembers the label's text, blanks the label and starts a routine that puts back one UTF-8
 * character per tick. Each tick appends to what the label already shows, so Play stops earlier
 * routines before it starts another.
 */
#include "game/ui/Tutorial_TypeText.hpp"

#include "engine/ui/text.hpp"
#include "game/core/CoroutineTemplate.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game::Vantor::UI {
namespace {

// The text cut into its characters (UTF-8 code points), so no character is ever shown half.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        // Bytes of the form 10xxxxxx continue a character: "é" (C3 A9) gives n = 2.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

} // namespace

void Tutorial_TypeText::Play() {
    TutorialItem::Play();
    StopAllRoutines();
    engine::ui::Text* label = text.Get();
    if (!label) return;
    // A second Play types the same full text again.
    if (!typing_) full_ = label->text();
    // Until the routine ends the label holds only part of the text, so a new Play must not read
    // full_ from it.
    typing_ = true;
    const auto characters = std::make_shared<std::vector<std::string>>(Characters(full_));
    label->SetText("");
    const int count = static_cast<int>(characters->size());
    // FullTime shares time out: 2 s over 10 characters is 0.2 s each. An empty text skips the
    // division.
    const float delay =
        timeType == TimeType::FullTime && count > 0 ? time / static_cast<float>(count) : time;
    engine::Ref<engine::ui::Text> target(label);
    CoroutineTemplate::RepeatCoroutine(
        *this, count, delay,
        [target, characters](int i) {
            if (auto* t = target.Get())
                t->SetText(t->text() + (*characters)[static_cast<std::size_t>(i)]);
        },
        [this] { typing_ = false; });
}

} // namespace game::Vantor::UI
