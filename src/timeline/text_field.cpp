/*
 * Measures and draws a piece of text. The size comes from the stage's `measureText` if there is
 * one and is otherwise estimated from the number of characters; painting only passes the text on
 * to the draw list.
 */
#include "timeline/text_field.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "timeline/stage.h"

namespace fern::timeline {
namespace {

/// In font sizes.
constexpr double kLetterWidth = 0.55;
constexpr double kLineHeight = 1.2;

Point estimateSize(const std::string& text, const TextStyle& style) {
    Point size;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const double width = static_cast<double>(line.size()) * kLetterWidth * style.size;
        const bool wraps = style.width > 0 && width > style.width;
        size.x = std::max(size.x, wraps ? style.width : width);
        // A line of 30 letters at size 20 is 330 wide; in a width of 100 it takes 4 rows, 96 high.
        // An empty line still counts as one row.
        size.y += (wraps ? std::ceil(width / style.width) : 1) * kLineHeight * style.size;
    }
    return size;
}

}  // namespace

std::optional<Rect> TextField::extent(const Matrix& toTarget) const {
    if (text_.empty()) return std::nullopt;
    const bool measured = hasStage() && stage().options().measureText;
    const Point size = measured ? stage().options().measureText(text_, style_) : estimateSize(text_, style_);
    // Centred text spreads to both sides of x = 0; other text starts there.
    return toTarget.apply(Rect{style_.align == TextStyle::Align::Centre ? -size.x / 2 : 0, 0, size.x, size.y});
}

void TextField::paint(DrawList& list, const Matrix& toTarget, Tint tint) const {
    if (!text_.empty()) list.emplace_back(TextDraw{text_, style_, toTarget, tint});
}

}  // namespace fern::timeline
