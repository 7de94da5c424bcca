/*
 * Trims from pictures what nearer ones hide, by keeping one covered stretch for each row of
 * pixels. Covering widens these stretches, and asking for what is uncovered narrows a part's box
 * to what is hidden in all its rows, then returns the pieces left and right of that. A picture
 * must be asked about before it covers, or it would hide itself.
 */
#include "platform/sdl/occlusion.h"

#include <algorithm>
#include <cmath>

namespace fern::platform::sdl {

using timeline::Matrix;
using timeline::Rect;

Coverage Occlusion::uncovered(const Coverage& coverage, const Matrix& toScreen) const {
    Coverage rest;
    for (const SDL_FRect& part : coverage.solid) addUncovered(part, toScreen, rest.solid);
    for (const SDL_FRect& part : coverage.translucent) addUncovered(part, toScreen, rest.translucent);
    return rest;
}

void Occlusion::cover(const Coverage& coverage, const Matrix& toScreen) {
    for (const SDL_FRect& part : coverage.solid) {
        const Rect box = toScreen.apply(Rect{part.x, part.y, part.w, part.h});
        // Only pixels whose middles lie well inside.
        const Stretch covered{std::ceil(box.left - 0.25), std::floor(box.right() + 0.25)};
        for (auto [row, end] = rowsOf(box); row < end; ++row) {
            Stretch& widest = rows_[row];
            // Stretches are not joined, so cover may be forgotten, which costs drawing but leaves
            // no gap.
            if (covered.right - covered.left > widest.right - widest.left) widest = covered;
        }
    }
}

bool Occlusion::coversScreen() const {
    return std::ranges::all_of(
        rows_, [this](Stretch row) { return row.left <= screen_.x && row.right >= screen_.x + screen_.w; });
}

void Occlusion::addUncovered(const SDL_FRect& part, const Matrix& toScreen, std::vector<SDL_FRect>& parts) const {
    const Rect box = toScreen.apply(Rect{part.x, part.y, part.w, part.h});
    Stretch hidden{box.left, box.right()};
    // A row more on each side, since the renderer may round an edge the other way.
    for (auto [row, end] = rowsOf({box.left, box.top - 1, box.width, box.height + 2}); row < end; ++row) {
        hidden = {std::max(hidden.left, rows_[row].left), std::min(hidden.right, rows_[row].right)};
    }
    if (hidden.left >= hidden.right) {
        parts.push_back(part);
        return;
    }

    const auto inPicture = [&](double x) { return static_cast<float>((x - toScreen.tx) / toScreen.a); };
    // A mirrored picture has a negative `a`, which swaps the two ends. It is not zero here, as a
    // box without width has returned above.
    const auto [from, to] = std::minmax({inPicture(hidden.left), inPicture(hidden.right)});
    const bool mirrored = toScreen.a < 0;
    const bool showsLeft = hidden.left > box.left;
    const bool showsRight = hidden.right < box.right();
    if (mirrored ? showsRight : showsLeft) parts.push_back({part.x, part.y, from - part.x, part.h});
    if (mirrored ? showsLeft : showsRight) parts.push_back({to, part.y, part.x + part.w - to, part.h});
}

std::pair<int, int> Occlusion::rowsOf(const Rect& box) const {
    const auto rowAt = [this](double y) {
        return static_cast<int>(std::clamp(std::round(y) - screen_.y, 0.0, static_cast<double>(rows_.size())));
    };
    return {rowAt(box.top), rowAt(box.bottom())};
}

}  // namespace fern::platform::sdl
