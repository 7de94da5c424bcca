/*
 * Image files become RGBA surfaces with a coverage made from the same pixels, and surfaces become
 * textures; a failure on the way comes back as null.
 */
#include "platform/sdl/bitmap.h"

#include <SDL_image.h>

namespace fern::platform::sdl {

SurfaceHandle asRgba(SurfaceHandle pixels) {
    if (!pixels || pixels->format->format == SDL_PIXELFORMAT_RGBA32) return pixels;
    return SurfaceHandle(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Bitmap decodeBitmap(const std::filesystem::path& file) {
    SurfaceHandle pixels = asRgba(SurfaceHandle(IMG_Load(file.c_str())));
    if (!pixels) return {};
    // Made before the return, which moves the surface away.
    Coverage coverage(*pixels);
    return {std::move(pixels), std::move(coverage)};
}

TextureHandle upload(SDL_Renderer& renderer, SDL_Surface& pixels) {
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer, &pixels));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace fern::platform::sdl
