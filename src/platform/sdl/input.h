#pragma once

#include "platform/application.h"
#include "platform/sdl/window.h"
#include "timeline/pointer.h"

namespace fern::platform::sdl {

/// Hands SDL's events on to the pointer and the application's listeners.
class Input {
public:
    Input(Window& window, Application& application, timeline::Pointer& pointer)
        : window_(window), application_(application), pointer_(pointer) {}

    void handle(const SDL_Event& event);
    /// Reports only a change, since a system may tell of one in several ways.
    void setActive(bool active);
    /// A tablet forbids drawing meanwhile.
    bool inBackground() const { return inBackground_; }

private:
    void press(timeline::Point at, timeline::Pointer::Finger finger);
    void handleMouseButton(const SDL_MouseButtonEvent& button);
    void handleKey(const SDL_KeyboardEvent& key);

    Window& window_;
    Application& application_;
    timeline::Pointer& pointer_;
    bool active_ = false;
    bool inBackground_ = false;
};

}  // namespace fern::platform::sdl
