#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace fern::platform::sdl {

/// The machine cannot give what the book needs; `what()` is one line for the user.
class PlatformError : public std::runtime_error {
public:
    /// Adds SDL's own account of the failure.
    explicit PlatformError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

template <typename T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

/// Keeps one of SDL's facilities (video, audio, sensors) running, if it can be started.
class Facility {
public:
    explicit Facility(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~Facility() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace fern::platform::sdl
