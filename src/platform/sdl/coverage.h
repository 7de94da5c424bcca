#pragma once

#include <SDL.h>

#include <vector>

#include "timeline/geometry.h"

namespace fern::platform::sdl {

enum class Fill { Empty, Translucent, Solid };

/// Where a bitmap has anything to show. Most of a hill's box is either empty or solid.
class Coverage {
public:
    Coverage() = default;
    /// `pixels` is in SDL_PIXELFORMAT_RGBA32.
    explicit Coverage(const SDL_Surface& pixels);

    /// What smooth sampling finds within `part`, which is in fractions of the bitmap and may reach beyond it.
    /// In doubt, it is translucent.
    Fill fillOf(const timeline::Rect& part) const;

private:
    /// Of small squares of the bitmap.
    struct Count {
        int inked = 0;
        int solid = 0;
    };

    std::size_t corner(int column, int row) const { return static_cast<std::size_t>(row) * (columns_ + 1) + column; }

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    /// For each corner, the squares above it and to its left, so that four of these give the count of any box.
    std::vector<Count> sums_;
};

}  // namespace fern::platform::sdl
