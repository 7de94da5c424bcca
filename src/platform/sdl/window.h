#pragma once

#include <filesystem>
#include <optional>

#include "platform/screen.h"
#include "platform/sdl/painter.h"

namespace fern::platform::sdl {

/// The largest rectangle of the stage's shape in the middle of an area of that size; never empty.
SDL_Rect fitStage(int width, int height);

class Window final : public Screen {
public:
    /// Throws a PlatformError where there is no display.
    explicit Window(std::filesystem::path contentFolder);

    void setIdleMode(IdleMode mode) override;

    bool canBeSeen() const;
    void show(const timeline::DrawList& list);
    /// A packaged image, centred on the stage at its natural size, straight from its file: quicker than the painter
    /// for the first picture of all. Nothing but the margins shows where it is missing.
    void showImage(const std::filesystem::path& image);
    /// For when the graphics device has been lost, and every texture with it.
    void restartRenderer();

    timeline::Point mouseToStage(int x, int y) const;
    timeline::Point fingerToStage(const SDL_TouchFingerEvent& finger) const;
    SDL_DisplayOrientation orientation() const;

private:
    void open();
    /// Where the stage lies in the window, with the margins around it cleared.
    SDL_Rect beginPicture();
    timeline::Point size() const;
    timeline::Point toStage(timeline::Point inWindow) const;

    std::filesystem::path folder_;
    Facility video_;
    WindowHandle window_;
    RendererHandle renderer_;
    std::optional<Painter> painter_;
    long framesShown_ = 0;
};

}  // namespace fern::platform::sdl
