#include "platform/sdl/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

namespace fern::platform::sdl {
namespace {

constexpr int kCell = 32;

enum class Fill { Empty, Solid, Translucent };

/// Looks one pixel beyond the cell, as smooth sampling does.
Fill fillOf(const SDL_Surface& pixels, int left, int top) {
    const int right = std::min(left + kCell + 1, pixels.w);
    const int bottom = std::min(top + kCell + 1, pixels.h);
    Uint8 any = 0;
    Uint8 all = SDL_ALPHA_OPAQUE;
    for (std::ptrdiff_t y = std::max(top - 1, 0); y < bottom; ++y) {
        const Uint8* row = static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch;
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            any |= row[4 * x + 3];
            all &= row[4 * x + 3];
        }
        if (any != 0 && all != SDL_ALPHA_OPAQUE) return Fill::Translucent;
    }
    return any == 0 ? Fill::Empty : Fill::Solid;
}

float share(int part, int whole) {
    return static_cast<float>(std::min(part, whole)) / static_cast<float>(whole);
}

}  // namespace

Coverage coverageOf(const SDL_Surface& pixels) {
    Coverage coverage;
    for (int top = 0; top < pixels.h; top += kCell) {
        const float y = share(top, pixels.h);
        Fill run = Fill::Empty;
        for (int left = 0; left < pixels.w; left += kCell) {
            const Fill fill = fillOf(pixels, left, top);
            if (fill != Fill::Empty) {
                auto& runs = fill == Fill::Solid ? coverage.solid : coverage.translucent;
                if (fill != run) runs.push_back({share(left, pixels.w), y, 0, share(top + kCell, pixels.h) - y});
                runs.back().w = share(left + kCell, pixels.w) - runs.back().x;
            }
            run = fill;
        }
    }
    return coverage;
}

SurfaceHandle asRgba(SurfaceHandle pixels) {
    if (!pixels || pixels->format->format == SDL_PIXELFORMAT_RGBA32) return pixels;
    return SurfaceHandle(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Bitmap decodeBitmap(const std::filesystem::path& file) {
    SurfaceHandle pixels = asRgba(SurfaceHandle(IMG_Load(file.c_str())));
    if (!pixels) return {};
    Coverage coverage = coverageOf(*pixels);
    return {std::move(pixels), std::move(coverage)};
}

TextureHandle upload(SDL_Renderer& renderer, SDL_Surface& pixels) {
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer, &pixels));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace fern::platform::sdl
