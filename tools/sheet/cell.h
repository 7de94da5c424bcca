#pragma once

#include "platform/sdl/canvas.h"

namespace fern::sheet {

/// One picture of a sheet: the part `view` of the stage, on the pixels `target` of the canvas.
class Cell {
public:
    Cell(platform::sdl::Canvas& canvas, const timeline::Rect& view, const timeline::Rect& target)
        : canvas_(canvas), view_(view), target_(target) {}

    void paint(const timeline::DrawList& list) { canvas_.paint(list, view_, target_); }
    void drawGrid();
    /// The points are on the stage.
    void drawOutline(const std::vector<timeline::Point>& points);

private:
    void line(std::vector<timeline::Point> points, std::uint32_t colour, timeline::Point nudge = {});
    void number(int value, timeline::Point at);
    timeline::Point toCanvas(timeline::Point onStage) const;

    platform::sdl::Canvas& canvas_;
    timeline::Rect view_;
    timeline::Rect target_;
};

}  // namespace fern::sheet
