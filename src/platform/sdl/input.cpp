/*
 * Turns window, touch, mouse and key events into calls on the pointer, the window and the
 * application's listeners. Positions are converted to stage coordinates before they reach the
 * pointer, and both fingers and mouse go through press. Focus and background events meet in
 * setActive, which holds the one state that listeners hear about.
 */
#include "platform/sdl/input.h"

namespace fern::platform::sdl {
namespace {

// The mouse is one more finger to the pointer, so its press, moves and release must all carry this
// id.
constexpr timeline::Pointer::Finger kMouse = -1;

}  // namespace

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN: press(window_.fingerToStage(event.tfinger), event.tfinger.fingerId); break;
        case SDL_FINGERMOTION: pointer_.move(window_.fingerToStage(event.tfinger), event.tfinger.fingerId); break;
        case SDL_FINGERUP: pointer_.release(window_.fingerToStage(event.tfinger), event.tfinger.fingerId); break;
        case SDL_MOUSEMOTION: pointer_.move(window_.mouseToStage(event.motion.x, event.motion.y), kMouse); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            // Kept apart from active_: losing the focus alone deactivates the book but does not
            // stop its drawing.
            inBackground_ = event.type == SDL_APP_WILLENTERBACKGROUND;
            setActive(!inBackground_);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setActive(false);
            break;
        case SDL_RENDER_TARGETS_RESET:
        // The graphics device may have lost what was stored on it, so both kinds of reset take the
        // same way.
        case SDL_RENDER_DEVICE_RESET: window_.restartRenderer(); break;
        case SDL_QUIT: application_.quit(); break;
        default: break;
    }
}

void Input::setActive(bool active) {
    // Losing the focus and then going to the background is told once. As active_ starts out false,
    // the first activation is told too.
    if (active == active_) return;
    active_ = active;
    // The release of a press may go to whatever has come in front.
    if (!active) pointer_.cancel();
    application_.listeners.tell(active ? &Application::Listener::activated : &Application::Listener::deactivated);
}

// Only presses are confined to the stage: moves and releases pass from anywhere, so a drag may end
// outside it.
void Input::press(timeline::Point at, timeline::Pointer::Finger finger) {
    // What waits in the wings, behind the bars beside the stage, takes no press.
    if (timeline::Rect{0, 0, timeline::kStageWidth, timeline::kStageHeight}.contains(at)) pointer_.press(at, finger);
}

void Input::handleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const timeline::Point at = window_.mouseToStage(button.x, button.y);
    if (button.state == SDL_PRESSED) {
        press(at, kMouse);
    } else {
        pointer_.release(at, kMouse);
    }
}

void Input::handleKey(const SDL_KeyboardEvent& key) {
    // A key that is held down counts once.
    if (key.repeat != 0) return;
    const bool back = key.keysym.sym == SDLK_AC_BACK || key.keysym.sym == SDLK_ESCAPE;
    application_.listeners.tell(&Application::Listener::keyPressed, back ? Key::Back : Key::Other);
}

}  // namespace fern::platform::sdl
