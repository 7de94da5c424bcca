/*
 * Tells whether a part of a bitmap is empty, solid or in between without reading its pixels again.
 * The constructor reads the pixels once and keeps running sums over small squares. fillOf widens a
 * part to whole squares and takes its counts from four of those sums.
 */
#include "platform/sdl/coverage.h"

#include <algorithm>

namespace fern::platform::sdl {
namespace {

constexpr int kSquare = 4;

// Rounds up, so that a last square cut short by the edge counts too: 10 pixels make 3 squares.
int squaresIn(int pixels) {
    return (pixels + kSquare - 1) / kSquare;
}

}  // namespace

Coverage::Coverage(const SDL_Surface& pixels)
    : width_(pixels.w), height_(pixels.h), columns_(squaresIn(width_)), sums_(corner(0, squaresIn(height_) + 1)) {
    const Uint32 alpha = pixels.format->Amask;
    for (int row = 0; row < squaresIn(height_); ++row) {
        Count inRow;
        for (int column = 0; column < columns_; ++column) {
            Uint32 any = 0;
            // Bits only drop out of this, so it still equals the mask at the end only if every
            // pixel of the square is opaque.
            Uint32 all = alpha;
            for (int y = row * kSquare; y < std::min((row + 1) * kSquare, height_); ++y) {
                const Uint32* line = static_cast<const Uint32*>(pixels.pixels) + std::ptrdiff_t{y} * pixels.pitch / 4;
                for (int x = column * kSquare; x < std::min((column + 1) * kSquare, width_); ++x) {
                    any |= line[x] & alpha;
                    all &= line[x];
                }
            }
            inRow = {inRow.inked + (any != 0 ? 1 : 0), inRow.solid + (all == alpha ? 1 : 0)};
            const Count above = sums_[corner(column + 1, row)];
            sums_[corner(column + 1, row + 1)] = {above.inked + inRow.inked, above.solid + inRow.solid};
        }
    }
}

Fill Coverage::fillOf(const timeline::Rect& part) const {
    // Without this, the clamp below would take a part outside the bitmap for the squares at its
    // edge.
    if (!part.overlaps({0, 0, 1, 1})) return Fill::Empty;
    // Smooth sampling reaches half a pixel farther, but not beyond the edge.
    const auto squareAt = [](double share, double margin, int pixels) {
        return static_cast<int>(std::clamp(share * pixels + margin, 0.0, pixels - 1.0)) / kSquare;
    };
    const int left = squareAt(part.left, -0.5, width_);
    const int top = squareAt(part.top, -0.5, height_);
    // One past the last square: in a width of 100, a right side of 0.5 gives 50.5, so square 12,
    // and 13 here.
    const int right = squareAt(part.right(), 0.5, width_) + 1;
    const int bottom = squareAt(part.bottom(), 0.5, height_) + 1;
    const auto count = [&](int Count::*kind) {
        return sums_[corner(right, bottom)].*kind - sums_[corner(left, bottom)].*kind -
               sums_[corner(right, top)].*kind + sums_[corner(left, top)].*kind;
    };

    if (count(&Count::inked) == 0) return Fill::Empty;
    // A part that touches or passes the edge is never solid, even if its squares are.
    const bool within = part.left > 0 && part.top > 0 && part.right() < 1 && part.bottom() < 1;
    return within && count(&Count::solid) == (right - left) * (bottom - top) ? Fill::Solid : Fill::Translucent;
}

}  // namespace fern::platform::sdl
