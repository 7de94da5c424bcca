#pragma once

#include <numbers>

namespace fern::timeline {

constexpr double kStageWidth = 2048;
constexpr double kStageHeight = 1536;
constexpr int kFramesPerSecond = 30;

constexpr double radians(double angle) {
    return angle * std::numbers::pi / 180;
}
constexpr double degrees(double angle) {
    return angle * 180 / std::numbers::pi;
}

/// x grows to the right and y down the screen, so a positive angle turns clockwise.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Point, Point) = default;
};

constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
double length(Point p);

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
    bool contains(Point p) const;
    bool overlaps(const Rect& other) const;
    Rect united(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty). In a product the right factor acts first.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales and turns (in degrees) about `pivot`, and puts the pivot on `at`.
    static Matrix placing(Point at, double turn, Point scale, Point pivot = {});

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the moved rectangle.
    Rect apply(const Rect& r) const;
    constexpr double determinant() const { return a * d - b * c; }
    /// A matrix that flattens the plane has no inverse; the identity stands in for it.
    Matrix inverse() const;

    friend Matrix operator*(const Matrix& l, const Matrix& r);
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace fern::timeline
