/*
 * Finds an object in a display tree by its path, and finds a spot where a press would really land
 * on an object. A path is followed one step per level. For a press, the visible hit boxes are
 * gathered as rectangles on the stage and covered with ever finer grids, and the stage's own hit
 * test decides on each point.
 */
#include "driver/search.h"

#include <algorithm>
#include <cmath>

namespace fern::driver {
namespace {

using namespace timeline;

DisplayObject* stepDown(const DisplayObject& from, std::string_view step) {
    // An empty step, as in "a//b" or after a trailing slash, finds nothing rather than a child
    // whose name is empty.
    if (from.asContainer() == nullptr || step.empty()) return nullptr;
    const auto children = from.asContainer()->children();
    // The instance names of all children are tried before any symbol name. The search runs
    // backwards because the topmost child is the last.
    for (const auto label : {&DisplayObject::name, &DisplayObject::symbolName}) {
        const auto found = std::ranges::find(children.rbegin(), children.rend(), step, label);
        if (found != children.rend()) return found->get();
    }
    return nullptr;
}

/// The part on the stage of each hit shape's box: the object's own first, then its children's from the top down.
void gatherAreas(const DisplayObject& object, std::vector<Rect>& areas) {
    if (!object.visible()) return;
    for (const HitShape& shape : object.hitShapes()) {
        const Rect box = object.stageMatrix().apply(shape.box);
        const Point from{std::max(box.left, 0.0), std::max(box.top, 0.0)};
        const Point to{std::min(box.right(), kStageWidth), std::min(box.bottom(), kStageHeight)};
        // A box that lies off the stage would leave a rectangle without a positive size.
        if (from.x < to.x && from.y < to.y) areas.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
    }
    if (const Container* container = object.asContainer()) {
        const auto children = container->children();
        std::for_each(children.rbegin(), children.rend(), [&](const auto& child) { gatherAreas(*child, areas); });
    }
}

/// From the middle outwards.
std::vector<Point> gridOver(const Rect& area, int spacing) {
    // Rounding up and taking one off keeps the points strictly inside: a width of 100 at spacing
    // 16 gives ceil(3.125) - 1 = 3 columns on either side, the outermost 48 from the middle. An
    // area smaller than the spacing still gets its centre.
    const int across = static_cast<int>(std::ceil(area.width / 2 / spacing)) - 1;
    const int down = static_cast<int>(std::ceil(area.height / 2 / spacing)) - 1;
    std::vector<Point> points;
    for (int row = -down; row <= down; ++row) {
        for (int column = -across; column <= across; ++column) {
            points.push_back(area.centre() + Point{1.0 * column, 1.0 * row} * spacing);
        }
    }
    std::ranges::stable_sort(points, {}, [middle = area.centre()](Point p) { return dot(p - middle, p - middle); });
    return points;
}

}  // namespace

DisplayObject* lookUp(DisplayObject& root, std::string_view path) {
    if (path == ".") return &root;
    const std::size_t slash = path.find('/');
    // Without a slash the length is npos, and substr takes all that is left as the last step.
    DisplayObject* child = stepDown(root, path.substr(0, slash));
    return child == nullptr || slash == std::string_view::npos ? child : lookUp(*child, path.substr(slash + 1));
}

std::optional<Point> pressablePoint(const Stage& stage, const DisplayObject& object) {
    std::vector<Rect> areas;
    gatherAreas(object, areas);
    // Coarse to fine: a roomy spot is found quickly, and a sliver at last.
    for (const int spacing : {64, 16, 4}) {
        for (const Rect& area : areas) {
            for (const Point point : gridOver(area, spacing)) {
                // Something in front may take the press, so lying in the box is not enough.
                const DisplayObject* reached = stage.hitTest(point);
                if (reached != nullptr && reached->within(object)) return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace fern::driver
