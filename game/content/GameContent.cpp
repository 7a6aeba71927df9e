/*
 * Fills one function-local static catalogue through four registration calls on first use, then
 * hands out the same const object.
 */
#include "game/content/GameContent.hpp"

namespace game::content {

const ContentCatalogue& GameContent() {
    static const ContentCatalogue catalogue = [] {
        ContentCatalogue c;
        RegisterHeroContent(c);
        RegisterBlockContent(c);
        RegisterAnimationContent(c);
        RegisterEffectContent(c);
        return c;
    }();
    return catalogue;
}

} // namespace game::content
