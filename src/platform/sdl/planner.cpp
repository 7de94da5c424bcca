/*
 * Turns a frame's sheets into boxes to draw. touchesOf walks from front to back, so that a solid
 * sheet hides the cells behind it; plan then goes from back to front and gathers each cell's still
 * sheets into a pile. A pile whose look differs from held_ is drawn to the backdrop again before
 * it is copied, and the remaining sheets go straight to the screen. As held_ changes while
 * planning, plans must be carried out in the order they were made.
 */
#include "platform/sdl/planner.h"

#include <algorithm>
#include <cmath>

namespace fern::platform::sdl {
namespace {

using timeline::Rect;

/// A cell's side is a multiple of this, the size of the blocks in which a driver without a graphics card fills.
constexpr int kBlock = 16;
// Keeps cells few on wide screens: 1920 pixels give 16-pixel cells in 120 columns, 2560 give
// 32-pixel ones in 80. Below 1024 pixels there are fewer columns than this.
constexpr int kLeastColumns = 64;

/// What a frame has at the back of one cell.
struct Pile {
    /// The sheets before this one lie still, on a solid one.
    std::size_t end = 0;
    /// Stands for those sheets.
    std::size_t look = 0;
    bool closed = false;
    bool grounded = false;
};

}  // namespace

Planner::Planner(const SDL_Rect& screen)
    : screen_(screen),
      side_(kBlock * std::max(1, screen.w / (kBlock * kLeastColumns))),
      columns_((screen.w + side_ - 1) / side_),
      rows_((screen.h + side_ - 1) / side_),
      held_(static_cast<std::size_t>(columns_) * rows_) {}

Planner::Plan Planner::plan(std::span<const Sheet> sheets) {
    const std::vector<std::vector<Touch>> touches = touchesOf(sheets);
    std::vector<Pile> piles(held_.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        for (const auto [cell, solid] : touches[i]) {
            Pile& pile = piles[cell];
            pile.grounded = pile.grounded || solid;
            // The first sheet to touch a cell must be solid, or the backdrop would have nothing
            // opaque to start from. With a solid still sheet 0, a translucent still sheet 1 and a
            // moving sheet 2, end is 2: the first two are copied as one, and sheet 2 is drawn
            // every frame.
            pile.closed = pile.closed || sheets[i].look == 0 || !pile.grounded;
            if (pile.closed) continue;
            pile.end = i + 1;
            pile.look = mingled(pile.look, sheets[i].look);
        }
    }

    Plan plan;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        std::vector<Touch> stale;
        std::vector<Touch> live;
        for (const Touch touch : touches[i]) {
            if (i >= piles[touch.cell].end) {
                live.push_back(touch);
            } else if (piles[touch.cell].look != held_[touch.cell]) {
                stale.push_back(touch);
            }
        }
        plan.onBackdrop.push_back(patchesOf(stale));
        plan.onScreen.push_back(patchesOf(live));
    }

    std::vector<int> bare;
    std::vector<int> piled;
    for (int cell = 0; cell < std::ssize(piles); ++cell) {
        if (!piles[cell].grounded) bare.push_back(cell);
        // Without a pile, held_ keeps its value, as the backdrop is not touched there and may
        // serve again.
        if (piles[cell].end == 0) continue;
        piled.push_back(cell);
        held_[cell] = piles[cell].look;
    }
    plan.bare = joined(bare);
    plan.fromBackdrop = joined(piled);
    return plan;
}

std::vector<std::vector<Planner::Touch>> Planner::touchesOf(std::span<const Sheet> sheets) const {
    const auto cellsBefore = [this](double pixels, int most) {
        return static_cast<int>(std::clamp<double>(pixels / side_, 0, most));
    };
    std::vector<std::vector<Touch>> touches(sheets.size());
    std::vector<bool> hidden(held_.size());
    for (std::size_t i = sheets.size(); i-- > 0;) {
        const Sheet& sheet = sheets[i];
        bool seen = false;
        // One past the last column reached: with 16-pixel cells, a reach from 20 to 40 takes
        // columns 1 and 2. Clamping before the cast keeps far-off reaches within the grid.
        const int right = cellsBefore(sheet.reach.right() - screen_.x + side_, columns_);
        const int bottom = cellsBefore(sheet.reach.bottom() - screen_.y + side_, rows_);
        for (int row = cellsBefore(sheet.reach.top - screen_.y, rows_); row < bottom; ++row) {
            for (int column = cellsBefore(sheet.reach.left - screen_.x, columns_); column < right; ++column) {
                const int cell = row * columns_ + column;
                if (hidden[cell] && !sheet.whole) continue;
                const SDL_Rect box = boxOf(column, row, 1, 1);
                // Around the middles of its pixels, with room for the renderer's rounding.
                const Rect sampled{box.x + 0.25, box.y + 0.25, box.w - 0.5, box.h - 0.5};
                const Fill fill =
                    sheet.coverage ? sheet.coverage->fillOf(sheet.toBitmap.apply(sampled)) : Fill::Translucent;
                const bool solid = fill == Fill::Solid && sheet.opaque;
                seen = seen || !hidden[cell];
                hidden[cell] = hidden[cell] || solid;
                if (fill != Fill::Empty) touches[i].push_back({cell, solid});
            }
        }
        // One that is hidden all over need not be drawn at all, as under the splash.
        if (!seen) touches[i].clear();
    }
    return touches;
}

Planner::Patches Planner::patchesOf(std::span<const Touch> touches) const {
    std::vector<int> solid;
    std::vector<int> translucent;
    for (const Touch touch : touches) (touch.solid ? solid : translucent).push_back(touch.cell);
    return {joined(solid), joined(translucent)};
}

// Runs right from the first cell left, then down while the rows below are as wide. In a grid of
// three columns, cells 0, 1, 3, 4 and 5 give a box of two by two, and one for cell 5. Rising order
// makes each such cell a top-left corner.
std::vector<SDL_Rect> Planner::joined(std::span<const int> cells) const {
    if (cells.empty()) return {};
    std::vector<char> left(held_.size());
    for (const int cell : cells) left[cell] = 1;

    std::vector<SDL_Rect> boxes;
    for (const int cell : cells) {
        if (left[cell] == 0) continue;
        const int column = cell % columns_;
        const int row = cell / columns_;
        const auto lineAt = [&](int down) { return left.begin() + cell + std::ptrdiff_t{down} * columns_; };
        const auto runAt = [&](int down) {
            return static_cast<int>(std::find(lineAt(down), lineAt(down) + (columns_ - column), 0) - lineAt(down));
        };
        const int width = runAt(0);
        int height = 0;
        for (; row + height < rows_ && runAt(height) >= width; ++height) std::fill_n(lineAt(height), width, 0);
        boxes.push_back(boxOf(column, row, width, height));
    }
    return boxes;
}

SDL_Rect Planner::boxOf(int column, int row, int columns, int rows) const {
    const int x = column * side_;
    const int y = row * side_;
    // The last column and row are cut at the screen's edge: at 1000 pixels wide, the last of 63
    // columns has 8.
    return {screen_.x + x, screen_.y + y, std::min(columns * side_, screen_.w - x),
            std::min(rows * side_, screen_.h - y)};
}

}  // namespace fern::platform::sdl
