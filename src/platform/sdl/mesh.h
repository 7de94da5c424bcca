#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "timeline/draw_list.h"

namespace fern::platform::sdl {

/// Along the longer axis, so that a squash or a turn-about asks for no other size.
double scaleOf(const timeline::Matrix& m);

/// Triangles of one bitmap, in pixels.
class Mesh {
public:
    /// All of a stiff bitmap, which `placed` takes from fractions of it to pixels.
    static Mesh whole(const timeline::Matrix& placed, SDL_Color colour);
    /// As much of that as lies within the patches.
    static Mesh within(std::span<const SDL_Rect> patches, const timeline::Matrix& placed, SDL_Color colour);
    /// A picture on the coarsest net of its skin that still looks round.
    static Mesh bent(const timeline::PictureDraw& item, const timeline::Matrix& toScreen, SDL_Color colour);

    /// Around all of it. It must not be empty.
    timeline::Rect reach() const;
    void draw(SDL_Renderer& renderer, SDL_Texture& texture, SDL_BlendMode blending) const;

private:
    void addVertex(timeline::Point onScreen, timeline::Point inBitmap, SDL_Color colour);
    void addPolygon(std::span<const timeline::Point> corners, const timeline::Matrix& toBitmap, SDL_Color colour);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace fern::platform::sdl
