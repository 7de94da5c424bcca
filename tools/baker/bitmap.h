#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "baker/drawings.h"

namespace fern::baker {

/// Pixels as Cairo has them: 0xAARRGGBB, the colours multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    std::uint32_t& at(int x, int y) { return pixels[index(x, y)]; }
    /// Clear outside the bitmap.
    std::uint32_t sample(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[index(x, y)];
    }

    Bitmap halved() const;
    std::string webp() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

struct Print {
    Bitmap bitmap;
    timeline::Rect box;
};

/// Just as large as its ink, in sides that can be halved twice. `grain` is a tile to lay over it, or empty.
Print print(const Cutting& cutting, const Bitmap& grain);

/// Exactly that part of the drawing.
Bitmap printView(const Cutting& cutting, const timeline::Rect& view);

}  // namespace fern::baker
