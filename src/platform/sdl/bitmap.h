#pragma once

#include <filesystem>

#include "platform/sdl/coverage.h"
#include "platform/sdl/handles.h"

namespace fern::platform::sdl {

struct Bitmap {
    /// Straight RGBA; null if the file is missing or damaged.
    SurfaceHandle pixels;
    Coverage coverage;
};

/// In the one format that all textures have. Null stays null.
SurfaceHandle asRgba(SurfaceHandle pixels);

/// Safe on any thread.
Bitmap decodeBitmap(const std::filesystem::path& file);

/// A smoothly sampled texture; null if the renderer refuses it.
TextureHandle upload(SDL_Renderer& renderer, SDL_Surface& pixels);

}  // namespace fern::platform::sdl
