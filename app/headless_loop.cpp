/*
 * Steps the session until the run control ends the run, then optionally draws the final state. The
 * renderer is created only at that point, so a run without a screenshot never needs one.
 */
#include "headless_loop.hpp"

#include "engine/render/gl/headless_renderer.hpp"
#include "engine/ui/interface.hpp"
#include "frame_view.hpp"
#include "session.hpp"

namespace app {

int RunHeadlessLoop(Session& session, RunControl& control,
                    const std::optional<std::filesystem::path>& screenshot) {
    while (control.BeforeFrame()) {
        session.runtime().Step();
        control.AfterFrame();
    }
    // A failed run returns 0 here too; 1 means only that the PNG could not be written.
    if (!screenshot || control.failed()) return 0;
    auto renderer = engine::render::CreateHeadlessRenderer(engine::render::HeadlessKind::Offscreen);
    const auto size = session.ui().screenSize();
    renderer->Render(ComposeFrame(session, static_cast<int>(size.x), static_cast<int>(size.y)));
    return engine::render::WriteScreenshot(*renderer, *screenshot) ? 0 : 1;
}

} // namespace app
