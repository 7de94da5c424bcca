/*
 * Arithmetic on points, upright boxes and affine matrices, kept free of any state.
 */
#include "timeline/geometry.h"

#include <algorithm>
#include <cmath>

namespace fern::timeline {

double length(Point p) {
    return std::sqrt(dot(p, p));
}

bool Rect::contains(Point p) const {
    return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom();
}

bool Rect::overlaps(const Rect& other) const {
    // Boxes that merely share an edge do not overlap, though contains() counts the edges as
    // inside.
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
}

Rect Rect::united(const Rect& other) const {
    const double x = std::min(left, other.left);
    const double y = std::min(top, other.top);
    return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
}

Matrix Matrix::placing(Point at, double turn, Point scale, Point pivot) {
    const double cos = turn == 0 ? 1 : std::cos(radians(turn));
    const double sin = turn == 0 ? 0 : std::sin(radians(turn));
    Matrix m{cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, 0, 0};
    // The offsets are still 0 here, so this finds where scaling and turning alone take the pivot.
    // At scale 2 a pivot of (3, 0) lands on (6, 0); to stand on (10, 0) it needs a shift of 4.
    const Point shift = at - m.apply(pivot);
    m.tx = shift.x;
    m.ty = shift.y;
    return m;
}

Rect Matrix::apply(const Rect& r) const {
    const Point middle = apply(r.centre());
    // Absolute values add up the reach of both sides whichever way they point: a quarter turn
    // makes a 4 by 2 box 2 wide and 4 high.
    const double width = std::abs(a) * r.width + std::abs(c) * r.height;
    const double height = std::abs(b) * r.width + std::abs(d) * r.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Matrix Matrix::inverse() const {
    const double det = determinant();
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& l, const Matrix& r) {
    const Point shift = l.apply(Point{r.tx, r.ty});
    return {
        l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b, l.a * r.c + l.c * r.d, l.b * r.c + l.d * r.d, shift.x, shift.y};
}

}  // namespace fern::timeline
