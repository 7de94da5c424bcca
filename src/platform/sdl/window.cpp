#include "platform/sdl/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <string_view>

namespace fern::platform::sdl {
namespace {

using timeline::kStageHeight;
using timeline::kStageWidth;
using timeline::Point;

/// SDL's own settings, which only this thread reads, and SDL's threads only once it has started them.
Uint32 configuredVideo() {
    // Fingers and the mouse arrive once each, as what they are, and the click that wakes the window counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_APP_NAME, "Fern Valley");
#ifdef __LINUX__
    // Without this folder there is no Wayland display, and asking for one would print a complaint.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    return SDL_INIT_VIDEO;
}

/// SDL falls back on a driver that shows nothing, which is only of use to someone who asked for it.
bool drawsToNowhere() {
    return SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER");
}

constexpr int kWaysOfDrawing = 32;

/// Without a graphics card, the driver compiles a program for each way of drawing when it first meets it, which takes
/// the time of several frames. So they are all met while the splash stands still, and no page has to stall for them.
void warmUp(SDL_Renderer& renderer, long way) {
    const std::bitset<5> choice(way);
    // A side that is a power of two makes another way.
    const SurfaceHandle pixels(
        SDL_CreateRGBSurfaceWithFormat(0, choice[3] ? 4 : 3, choice[2] ? 4 : 3, 0, SDL_PIXELFORMAT_RGBA32));
    const TextureHandle texture = pixels ? upload(renderer, *pixels) : nullptr;
    if (!texture) return;
    SDL_SetTextureScaleMode(texture.get(), choice[1] ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), choice[0] ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // So does drawing on the painter's backdrop.
    const TextureHandle target(
        choice[4] ? SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1) : nullptr);
    SDL_SetRenderTarget(&renderer, target.get());
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderCopy(&renderer, texture.get(), nullptr, &corner);
    if (choice.none()) SDL_RenderFillRect(&renderer, &corner);
    SDL_SetRenderTarget(&renderer, nullptr);
}

}  // namespace

SDL_Rect fitStage(int width, int height) {
    const double scale = std::min(width / kStageWidth, height / kStageHeight);
    const int w = std::max(1, static_cast<int>(std::lround(kStageWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(kStageHeight * scale)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

Window::Window(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)), video_(configuredVideo()) {
    if (!video_.running() || drawsToNowhere()) throw std::runtime_error("there is no display to open the book on");
    open();
}

void Window::open() {
    // Nothing here has depth, and clearing a depth buffer takes time.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    SDL_Rect place = fitStage(desktop.w, desktop.h);
    window_.reset(SDL_CreateWindow("Fern Valley", desktop.x + place.x, desktop.y + place.y, place.w, place.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) throw PlatformError("cannot open a window");
    if (const SurfaceHandle icon{IMG_Load((folder_ / "assets/icon.png").c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    restartRenderer();
    SDL_ShowWindow(window_.get());
    // Nothing is typed here, and an input method would only swallow keys.
    SDL_StopTextInput();

    // The title bar's height is only known once the window shows.
    SDL_PumpEvents();
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0) {
        place = fitStage(desktop.w - left - right, desktop.h - top - bottom);
        SDL_SetWindowSize(window_.get(), place.w, place.h);
        SDL_SetWindowPosition(window_.get(), desktop.x + left + place.x, desktop.y + top + place.y);
    }
}

void Window::restartRenderer() {
    painter_.reset();
    renderer_.reset();
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw PlatformError("cannot draw in the window");
    painter_.emplace(*renderer_, folder_, Sharpness::Prompt);
}

void Window::setIdleMode(IdleMode mode) {
    if (mode == IdleMode::KeepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool Window::canBeSeen() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::show(const timeline::DrawList& list) {
    // Not before the first picture, which would come later for it.
    if (framesShown_ > 0 && framesShown_ <= kWaysOfDrawing) warmUp(*renderer_, framesShown_ - 1);
    painter_->paint(list, {0, 0, kStageWidth, kStageHeight}, beginPicture());
    SDL_RenderPresent(renderer_.get());
}

void Window::showImage(const std::filesystem::path& image) {
    const SurfaceHandle pixels(IMG_Load((folder_ / image).c_str()));
    const TextureHandle texture = pixels ? upload(*renderer_, *pixels) : nullptr;
    const SDL_Rect stage = beginPicture();
    if (texture) {
        const double scale = stage.w / kStageWidth;
        const auto toWindow = [&](double units, int from) { return static_cast<float>(from + units * scale); };
        const SDL_FRect place{toWindow((kStageWidth - pixels->w) / 2, stage.x),
                              toWindow((kStageHeight - pixels->h) / 2, stage.y), static_cast<float>(pixels->w * scale),
                              static_cast<float>(pixels->h * scale)};
        SDL_RenderCopyF(renderer_.get(), texture.get(), nullptr, &place);
    }
    SDL_RenderPresent(renderer_.get());
    // The picture may wait in the connection to the display until the next call that sends, which would be the next
    // frame's, long after this.
    SDL_PumpEvents();
}

SDL_Rect Window::beginPicture() {
    ++framesShown_;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SDL_Rect stage = fitStage(width, height);
    if (stage.w < width || stage.h < height) {
        SDL_SetRenderDrawColor(renderer_.get(), 0x2e, 0x2a, 0x3a, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
    }
    return stage;
}

Point Window::mouseToStage(int x, int y) const {
    return toStage({static_cast<double>(x), static_cast<double>(y)});
}

Point Window::fingerToStage(const SDL_TouchFingerEvent& finger) const {
    return toStage({finger.x * size().x, finger.y * size().y});
}

SDL_DisplayOrientation Window::orientation() const {
    return SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_.get()));
}

Point Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Point Window::toStage(Point inWindow) const {
    const SDL_Rect stage = fitStage(static_cast<int>(size().x), static_cast<int>(size().y));
    return {(inWindow.x - stage.x) * kStageWidth / stage.w, (inWindow.y - stage.y) * kStageHeight / stage.h};
}

}  // namespace fern::platform::sdl
