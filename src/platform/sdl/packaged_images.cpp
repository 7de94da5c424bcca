/*
 * Decodes an image merely to learn its size, and keeps a picture of that size under its path.
 * Loading a path again returns the picture already kept.
 */
#include "platform/sdl/packaged_images.h"

#include <SDL_image.h>

#include "platform/sdl/handles.h"

namespace fern::platform::sdl {

const timeline::Picture* PackagedImages::load(const std::string& path) {
    const SurfaceHandle pixels(IMG_Load((folder_ / path).c_str()));
    if (!pixels) return nullptr;
    const timeline::Rect box{0, 0, static_cast<double>(pixels->w), static_cast<double>(pixels->h)};
    return &pictures_.try_emplace(path, timeline::Picture{.name = path, .files = {path}, .box = box}).first->second;
}

}  // namespace fern::platform::sdl
