/*
 * Feeds made-up SDL events to Input and watches what comes out: the stage's pointer for touches,
 * and the listener's calls for the app's state and keys. The fixture is both the application that
 * Input reports to and the listener, and it notes each call in heard_ in order. The last test goes
 * on to the window itself, which has to survive the loss of its renderer.
 */
#include "platform/sdl/input.h"

#include <gmock/gmock.h>

#include "timeline/stage.h"

namespace fern::platform::sdl {
namespace {

using ::testing::ElementsAre;
using timeline::Point;

/// A real window, without a display, on a bare stage.
class Events : public ::testing::Test, public Application, public Application::Listener {
protected:
    // The symbol has to be in the library before the stage is opened on it by name.
    Events() {
        library_.symbols.emplace_back().name = "bare";
        stage_.open(std::make_shared<timeline::Clip>(), "bare");
        listeners.add(*this);
    }

    // The driver must be chosen before the window is made. Since window_ is a member, that happens
    // before the constructor's body runs, hence this function in its initializer.
    static Window openWindow() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return Window(FERN_CONTENT_DIR);
    }

    void quit() override { heard_.emplace_back("quit"); }
    void activated() override { heard_.emplace_back("active"); }
    void deactivated() override { heard_.emplace_back("inactive"); }
    void keyPressed(Key key) override { heard_.emplace_back(key == Key::Back ? "back" : "other"); }

    void send(
        Uint32 type, const std::function<void(SDL_Event&)>& fill = [](SDL_Event&) {}) {
        // Zeroed, so that fields which a test does not fill in have a known value.
        SDL_Event event{};
        event.type = type;
        fill(event);
        input_.handle(event);
    }
    void touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        send(type, [&](SDL_Event& event) {
            event.tfinger.fingerId = finger;
            event.tfinger.x = x;
            event.tfinger.y = y;
        });
    }
    void tellWindow(SDL_WindowEventID what) {
        send(SDL_WINDOWEVENT, [&](SDL_Event& event) { event.window.event = what; });
    }

    timeline::Library library_;
    timeline::Speaker silence_;
    timeline::Stage stage_{library_, silence_};
    Window window_ = openWindow();
    // Declared after the window and the stage, since it is given the one and the other's pointer.
    Input input_{window_, *this, stage_.pointer()};
    std::vector<std::string> heard_;
};

// Finger 2 came last, so lifting finger 1 changes nothing. Touches are fractions of the window:
// 0.25 and 0.75 of a stage of 2048 by 1536 give (512, 1152). Losing the focus lifts the pointer
// although finger 2 never went up.
TEST_F(Events, TheNewestFingerMovesThePointerUntilTheAppIsLeft) {
    input_.setActive(true);
    touch(SDL_FINGERDOWN, 1, 0.9F, 0.9F);
    touch(SDL_FINGERDOWN, 2, 0.5F, 0.5F);
    touch(SDL_FINGERMOTION, 2, 0.25F, 0.75F);
    touch(SDL_FINGERUP, 1, 0.9F, 0.9F);
    EXPECT_EQ(stage_.pointer().position(), (Point{512, 1152}));
    EXPECT_TRUE(stage_.pointer().down());
    tellWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(stage_.pointer().down());
}

// Focus and background events overlap: going to the background after the focus is lost must not
// report a second "inactive", nor coming back a second "active".
TEST_F(Events, EachChangeOfTheAppsStateIsReportedOnce) {
    input_.setActive(true);
    tellWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    tellWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_TRUE(input_.inBackground());
    send(SDL_APP_DIDENTERFOREGROUND);
    tellWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    for (const SDL_Keycode key : {SDLK_SPACE, SDLK_AC_BACK}) {
        send(SDL_KEYDOWN, [&](SDL_Event& event) { event.key.keysym.sym = key; });
    }
    send(SDL_QUIT);
    EXPECT_THAT(heard_, ElementsAre("active", "inactive", "active", "other", "back", "quit"));
}

TEST_F(Events, ALostRendererIsReplacedWithItsTextures) {
    const timeline::DrawList list{timeline::TextDraw{"Fern", {}, {}, {}}};
    window_.show(list);
    // Asks for the renderer anew at each call, as the one from before the reset is gone
    // afterwards.
    const auto renderer = [] { return SDL_GetRenderer(SDL_GL_GetCurrentWindow()); };
    // A mark by which to know the old one.
    ASSERT_EQ(SDL_RenderSetIntegerScale(renderer(), SDL_TRUE), 0);
    send(SDL_RENDER_DEVICE_RESET);
    EXPECT_FALSE(SDL_RenderGetIntegerScale(renderer()));
    // Clears older errors, so that what is found below comes from the second show. SDL calls a
    // texture invalid if it went with its renderer.
    SDL_ClearError();
    window_.show(list);
    EXPECT_THAT(SDL_GetError(), ::testing::Not(::testing::HasSubstr("invalid")));
}

}  // namespace
}  // namespace fern::platform::sdl
