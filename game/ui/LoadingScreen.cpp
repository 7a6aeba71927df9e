#include "game/ui/LoadingScreen.hpp"

#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"

#include <cmath>

namespace game {

std::string LoadingScreen::TextAt(const std::string& loadingText, double time, float dotsSpeed) {
    const double phase = std::fmod(time * static_cast<double>(dotsSpeed), 4.0);
    // A negative speed or time counts the dots down the same way; a NaN shows none.
    const int dots = std::isfinite(phase) ? static_cast<int>(std::floor(std::abs(phase))) : 0;
    return loadingText + std::string(static_cast<std::size_t>(dots), '.');
}

void LoadingScreen::Update() {
    if (engine::ui::Text* text = loadingTMP.Get())
        text->SetText(TextAt(loadingText, time().GameTime(), dotsSpeed));
}

} // namespace game
