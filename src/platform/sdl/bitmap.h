#pragma once

#include <filesystem>
#include <vector>

#include "platform/sdl/handles.h"

namespace fern::platform::sdl {

/// Where a bitmap has anything to show, in fractions of its size. Without a graphics card every pixel of a quad costs
/// time, and a blended one more, while most of a hill's box is either empty or solid.
struct Coverage {
    std::vector<SDL_FRect> solid;
    std::vector<SDL_FRect> translucent;
};

struct Bitmap {
    /// Straight RGBA; null if the file is missing or damaged.
    SurfaceHandle pixels;
    Coverage coverage;
};

/// `pixels` is in SDL_PIXELFORMAT_RGBA32.
Coverage coverageOf(const SDL_Surface& pixels);

/// In the one format that all textures have. Null stays null.
SurfaceHandle asRgba(SurfaceHandle pixels);

/// Safe on any thread.
Bitmap decodeBitmap(const std::filesystem::path& file);

/// A smoothly sampled texture; null if the renderer refuses it.
TextureHandle upload(SDL_Renderer& renderer, SDL_Surface& pixels);

}  // namespace fern::platform::sdl
