/*
 * A display object that holds a text and its style. It stores no size: `extent` works it out on
 * each call, so a new text needs no further update.
 */
#pragma once

#include <string>

#include "timeline/display_object.h"

namespace fern::timeline {

class TextField final : public DisplayObject {
public:
    explicit TextField(std::string text = {}, const TextStyle& style = {}) : text_(std::move(text)), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const TextStyle& style() const { return style_; }

protected:
    std::optional<Rect> extent(const Matrix& toTarget) const override;
    void paint(DrawList& list, const Matrix& toTarget, Tint tint) const override;

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace fern::timeline
