#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sdl/coverage.h"

namespace fern::platform::sdl {

/// Without a graphics card, a frame's time goes by the pixels drawn. So the screen is cut into cells, and each gets
/// only what can be seen there: nothing where a picture is empty, and nothing from behind a solid one. The pictures
/// that lie still at the back of a cell are drawn once, to a backdrop, and from then on copied from there as one.
class Planner {
public:
    /// One bitmap in the frame.
    struct Sheet {
        /// Around all that it draws, in pixels.
        timeline::Rect reach;
        /// Without it, the sheet is taken to be translucent all over.
        const Coverage* coverage = nullptr;
        /// Takes pixels to fractions of the bitmap.
        timeline::Matrix toBitmap;
        /// Whether its solid parts hide what is behind them.
        bool opaque = false;
        /// Stands for exactly what it draws, if it lies still. It is 0 if it moves.
        std::size_t look = 0;
        /// It is drawn all over its reach, whatever cells it is given, as a skin is: so it is given all of them,
        /// and whatever lies in front of it anywhere there is drawn after it.
        bool whole = false;
    };

    /// Boxes of whole pixels, none over another.
    struct Patches {
        std::vector<SDL_Rect> solid;
        std::vector<SDL_Rect> translucent;

        bool empty() const { return solid.empty() && translucent.empty(); }
    };

    /// To be carried out in this order.
    struct Plan {
        /// For each sheet.
        std::vector<Patches> onBackdrop;
        /// Where no sheet is solid.
        std::vector<SDL_Rect> bare;
        std::vector<SDL_Rect> fromBackdrop;
        /// For each sheet.
        std::vector<Patches> onScreen;
    };

    explicit Planner(const SDL_Rect& screen);

    const SDL_Rect& screen() const { return screen_; }

    /// The sheets are from back to front. It counts on the backdrop holding what the earlier plans have put there.
    Plan plan(std::span<const Sheet> sheets);

private:
    struct Touch {
        int cell = 0;
        bool solid = false;
    };

    /// For each sheet, the cells in which it can be seen.
    std::vector<std::vector<Touch>> touchesOf(std::span<const Sheet> sheets) const;
    Patches patchesOf(std::span<const Touch> touches) const;
    /// A few large boxes that make up those cells, which are in rising order.
    std::vector<SDL_Rect> joined(std::span<const int> cells) const;
    SDL_Rect boxOf(int column, int row, int columns, int rows) const;

    SDL_Rect screen_;
    int side_;
    int columns_;
    int rows_;
    /// For each cell, stands for what the backdrop holds there.
    std::vector<std::size_t> held_;
};

/// Stands for the one followed by the other.
constexpr std::size_t mingled(std::size_t first, std::size_t second) {
    const std::uint64_t product = (first ^ second) * 0x9e3779b97f4a7c15ULL + first;
    return static_cast<std::size_t>(product ^ (product >> 29)) | 1;
}

}  // namespace fern::platform::sdl
