#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "timeline/library.h"

namespace fern::timeline {

/// Multiplies what is drawn.
struct Tint {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    friend constexpr Tint operator*(Tint a, Tint b) {
        return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
    }
};

struct PictureDraw {
    const Picture* picture = nullptr;
    /// Takes the picture's box, or the bent vertices of its skin, to the stage.
    Matrix matrix;
    Tint tint;
    /// Set only for a piece that bends.
    const Skin* skin = nullptr;
    std::span<const Matrix> bones;
};

struct TextDraw {
    std::string_view text;
    TextStyle style;
    Matrix matrix;
    Tint tint;
};

/// One frame, back to front. It points into the display tree, and holds until that changes.
using DrawList = std::vector<std::variant<PictureDraw, TextDraw>>;

}  // namespace fern::timeline
