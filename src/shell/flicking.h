#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>

#include "timeline/clip.h"

namespace fern::shell {

/// Scrolls a tall clip up and down behind a window. The clip follows the finger, and on release either snaps back to
/// the end that it was pulled past or flings on. Its origin is its top edge, and its parent has the stage's units.
/// Its fields keep their long-standing names, odd as some of them are; the comment on each says what it holds.
class Flicking2 final : public timeline::Tracked {
public:
    /// A target that fits between `top` and `bottom` never moves.
    Flicking2(timeline::Clip& target, double top, double bottom);

    /// Hides the bar until the target first moves, and tells whether it can be used: it needs exactly the three
    /// children `top_mc`, `mid_mc` and `bottom_mc`.
    bool addScroll(timeline::Clip& bar);

    /// The window's top and bottom, in the units of the target's parent. A user may move them; the window's height,
    /// and with it the bar's nominal length, stays as it was made.
    double TOP;
    double BOTTOM;
    /// The target. A user may put another in its place, and presses on the first then move the second.
    timeline::Ref<timeline::Clip> tar;
    /// Called after every step, if it is set.
    std::function<void()> onMove;
    /// The share of a fling or a snap-back that each frame covers. A user may set others; unless they add up to 1, an
    /// easing stops short of where it aims, or goes past it.
    std::array<double, 11> flickConst{.35, .25, .15, .1, .06, .04, .02, .015, .01, .005, 0};

private:
    void touchDown();
    void touchUp();
    void touchMove();
    void follow();
    void ease();

    double getY() const;
    double flingDistance() const;
    bool pastTop(double y) const;
    bool pastBottom(double y) const;
    /// The nearest y that leaves no gap at either end of the window.
    double withinEnds(double y) const;

    void setScrollPos();
    void setScrollSize();

    timeline::Stage& stage_;
    /// The window's height.
    double CONT_H;
    /// Whether a usable bar was given, and the bar.
    bool scrollFlag_ = false;
    timeline::Ref<timeline::Clip> sc_;
    /// The bar's nominal length.
    double scSize_ = 0;
    /// The finger's movements in the last few frames, oldest first.
    std::deque<double> ypArr_;
    /// The finger's y at the step before.
    double prvYpos_ = 0;
    /// Where in the target the finger took hold.
    double pressy_ = 0;
    /// True while the target follows the finger, and false while it eases.
    bool moveGubun_ = true;
    /// How far the easing goes, and how many of its steps are done.
    double flickTarY_ = 0;
    std::size_t cnt_ = 0;
};

}  // namespace fern::shell
