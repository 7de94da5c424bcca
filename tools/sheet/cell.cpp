/*
 * Draws a numbered coordinate grid and outlines over one picture of a sheet. Callers think in
 * stage coordinates; one conversion, which stretches the view over the target, turns them into
 * canvas pixels just before drawing. The grid step follows from the same horizontal scale.
 */
#include "sheet/cell.h"

#include <cmath>

namespace fern::sheet {
namespace {

using timeline::Point;

constexpr std::uint32_t kHitInk = 0xff00c8ff;
constexpr std::uint32_t kGridInk = 0x10104048;
constexpr std::uint32_t kStrongGridInk = 0x101040a0;
constexpr double kNumberSize = 14;
/// Pixels between grid lines, which leave room for a number.
constexpr double kLeastGridGap = 44;

// At 0.5 pixels to the unit, a step of 50 gives only 25 pixels, so 100 with its 50 pixels is
// chosen.
int gridStep(double scale) {
    for (const int step : {5, 10, 20, 50, 100, 200, 500}) {
        if (step * scale >= kLeastGridGap) return step;
    }
    return 1000;
}

}  // namespace

void Cell::drawGrid() {
    const int step = gridStep(target_.width / view_.width);
    // The first multiple of the step at or after the edge, also below zero: from -30 with a step
    // of 20 it is -20.
    const auto firstFrom = [step](double edge) { return static_cast<int>(std::ceil(edge / step)) * step; };
    const auto inkOf = [step](int value) { return value % (5 * step) == 0 ? kStrongGridInk : kGridInk; };
    for (int x = firstFrom(view_.left); x < view_.right(); x += step) {
        const Point top{static_cast<double>(x), view_.top};
        line({top, {top.x, view_.bottom()}}, inkOf(x));
        number(x, toCanvas(top));
    }
    // Starting 1 further down skips a line on the top edge itself, whose number could cover that
    // of a vertical line in the corner.
    for (int y = firstFrom(view_.top + 1); y < view_.bottom(); y += step) {
        const Point left{view_.left, static_cast<double>(y)};
        line({left, {view_.right(), left.y}}, inkOf(y));
        number(y, toCanvas(left));
    }
}

void Cell::drawOutline(const std::vector<Point>& points) {
    // The nudges are whole canvas pixels, added after the conversion, so the line is thickened
    // equally at every scale.
    for (const Point nudge : {Point{0, 0}, {1, 0}, {0, 1}}) line(points, kHitInk, nudge);
}

void Cell::line(std::vector<Point> points, std::uint32_t colour, Point nudge) {
    for (Point& point : points) point = toCanvas(point) + nudge;
    canvas_.line(points, colour, target_);
}

void Cell::number(int value, Point at) {
    // With a pale shadow it can be read on any ground.
    canvas_.label(std::to_string(value), at + Point{3, 1}, kNumberSize, 0xffffffff);
    canvas_.label(std::to_string(value), at + Point{2, 0}, kNumberSize, 0x101040ff);
}

Point Cell::toCanvas(Point onStage) const {
    return {target_.left + (onStage.x - view_.left) * target_.width / view_.width,
            target_.top + (onStage.y - view_.top) * target_.height / view_.height};
}

}  // namespace fern::sheet
