/*
 * Drawing goes to a texture on a hidden OpenGL window if one can be had, and otherwise through
 * SDL's software renderer straight into a surface in memory. The painter and the direct drawing
 * calls share that one renderer, so they add to the same picture in the order they are called.
 * Saving first brings the finished pixels into the surface, from which the file is written.
 */
#include "platform/sdl/canvas.h"

#include <SDL_image.h>

#include <cmath>
#include <optional>

#include "platform/sdl/painter.h"

namespace fern::platform::sdl {
namespace {

using timeline::Point;
using timeline::Rect;

constexpr int kJpegQuality = 90;

Uint32 offscreenVideo() {
    // Both hints must be set before SDL starts its video, which is why they are set while the
    // argument for the facility is worked out. The override priority makes this driver win over
    // one named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A tool should still end on Ctrl-C, which SDL would turn into an event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_INIT_VIDEO;
}

SDL_Rect toPixels(const Rect& r) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(r.left), whole(r.top), whole(r.width), whole(r.height)};
}

void useColour(SDL_Renderer& renderer, std::uint32_t colour) {
    // The cast keeps the lowest byte after the shift: 0x336699CC gives 0x33, 0x66, 0x99 and an
    // alpha of 0xCC.
    const auto byte = [colour](int shift) { return static_cast<Uint8>(colour >> shift); };
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, byte(24), byte(16), byte(8), byte(0));
}

}  // namespace

// The order of the members matters, as they are destroyed from the last to the first: the painter
// goes before its renderer, the renderer before the window or the surface it draws into, and the
// video last.
struct Canvas::Parts {
    Facility video{offscreenVideo()};
    SurfaceHandle pixels;
    WindowHandle window;
    RendererHandle renderer;
    TextureHandle target;
    std::optional<Painter> painter;

    // Needs the surface to exist already, as the texture takes its size. On failure the target is
    // left null, which is how save knows that the software renderer drew the picture.
    bool startOpenGl() {
        if (video.running()) window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!renderer) return false;
        target.reset(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels->w, pixels->h));
        if (target && SDL_SetRenderTarget(renderer.get(), target.get()) == 0) return true;
        target.reset();
        return false;
    }
};

Canvas::Canvas(const std::filesystem::path& contentFolder, int width, int height, Sharpness sharpness)
    : parts_(std::make_unique<Parts>()) {
    parts_->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24));
    if (!parts_->pixels) throw PlatformError("cannot make a picture of that size");
    if (!parts_->startOpenGl()) parts_->renderer.reset(SDL_CreateSoftwareRenderer(parts_->pixels.get()));
    if (!parts_->renderer) throw PlatformError("cannot draw");
    parts_->painter.emplace(*parts_->renderer, contentFolder, sharpness);
}

Canvas::~Canvas() = default;

int Canvas::width() const {
    return parts_->pixels->w;
}

void Canvas::clear(std::uint32_t colour) {
    useColour(*parts_->renderer, colour);
    SDL_RenderClear(parts_->renderer.get());
}

void Canvas::paint(const timeline::DrawList& list, const Rect& view, const Rect& target) {
    parts_->painter->paint(list, view, toPixels(target));
}

void Canvas::label(std::string_view text, Point at, double size, std::uint32_t colour) {
    // The shift drops the alpha, so 0x336699CC is written in 0x336699.
    const timeline::TextDraw item{
        text, {.size = size, .colour = colour >> 8, .bold = true}, timeline::Matrix::translation(at), {}};
    // View and target are the same rectangle, so one unit of the text is one pixel.
    const Rect all{0, 0, static_cast<double>(parts_->pixels->w), static_cast<double>(parts_->pixels->h)};
    parts_->painter->paint({item}, all, toPixels(all), Painter::Ground::Untouched);
}

void Canvas::line(std::span<const Point> points, std::uint32_t colour, const Rect& clip) {
    std::vector<SDL_FPoint> path;
    for (const Point p : points) path.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    SDL_Renderer* renderer = parts_->renderer.get();
    const SDL_Rect within = toPixels(clip);
    useColour(*renderer, colour);
    SDL_RenderSetClipRect(renderer, &within);
    SDL_RenderDrawLinesF(renderer, path.data(), static_cast<int>(path.size()));
    // The clip belongs to the shared renderer, and left in place it would cut off whatever is
    // drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Canvas::save(const std::filesystem::path& file, Format format) {
    SDL_Surface* pixels = parts_->pixels.get();
    SDL_Renderer* renderer = parts_->renderer.get();
    // The texture has to be read back into the surface, in the surface's own format. The software
    // renderer already draws there, but SDL may still be holding back queued commands, which the
    // flush carries out.
    const int failed =
        parts_->target ? SDL_RenderReadPixels(renderer, nullptr, pixels->format->format, pixels->pixels, pixels->pitch)
                       : SDL_RenderFlush(renderer);
    const bool jpeg = format == Format::Jpeg;
    if (failed || (jpeg ? IMG_SaveJPG(pixels, file.c_str(), kJpegQuality) : IMG_SavePNG(pixels, file.c_str()))) {
        throw PlatformError("cannot write " + file.string());
    }
}

}  // namespace fern::platform::sdl
