#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "timeline/geometry.h"

namespace fern::timeline {

/// One piece of a drawing, baked to a bitmap.
struct Picture {
    /// "chapter1/set#sky", for people.
    std::string name;
    /// The same bitmap in several sizes, each half as wide as the one before; paths within the content folder.
    std::vector<std::string> files;
    /// What the bitmap covers, in the drawing's own units.
    Rect box;
    /// Pixels to a unit in the first file.
    double density = 1;
};

/// The net of triangles on which a picture bends with a rig's bones.
struct Skin {
    static constexpr std::size_t kPulls = 3;

    struct Vertex {
        /// In the drawing's units; the picture's box turns this into a place in the bitmap.
        float x = 0;
        float y = 0;
        std::array<std::uint8_t, kPulls> bones{};
        std::array<float, kPulls> weights{};

        Point bentBy(std::span<const Matrix> posed) const {
            Point sum;
            for (std::size_t i = 0; i < kPulls && weights[i] > 0; ++i) {
                sum = sum + posed[bones[i]].apply(Point{x, y}) * weights[i];
            }
            return sum;
        }
    };

    /// Empty for a stiff piece.
    std::vector<Vertex> vertices;
    /// Three vertices to a triangle.
    std::vector<std::uint16_t> triangles;
    /// Nets with ever larger meshes, which are quicker to draw and will do while the piece is small or hardly bent.
    std::vector<Skin> coarser = {};
};

}  // namespace fern::timeline
