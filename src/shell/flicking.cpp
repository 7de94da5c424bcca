#include "shell/flicking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "timeline/stage.h"

namespace fern::shell {

using timeline::Event;

namespace {

/// Past an end the target stays this far behind the finger.
constexpr double kLag = 2;
/// A fling goes on for ten times the finger's mean movement in its last three frames.
constexpr std::size_t kRememberedMoves = 3;
constexpr double kFlingReach = 10;
/// An easing reaches an end only to within rounding, which must not count as being past it.
constexpr double kRounding = 1e-6;

constexpr int kBarParts = 3;
constexpr double kShortestBar = 4;

}  // namespace

Flicking2::Flicking2(timeline::Clip& target, double top, double bottom)
    : TOP(top), BOTTOM(bottom), tar(&target), stage_(target.stage()), CONT_H(bottom - top) {
    if (target.height() <= CONT_H) return;
    target.on(Event::Press, {this, &Flicking2::touchDown});
    target.on(Event::Release, {this, &Flicking2::touchUp});
}

bool Flicking2::addScroll(timeline::Clip& bar) {
    bar.setVisible(false);
    sc_ = &bar;
    scrollFlag_ = bar.childCount() == kBarParts;
    if (scrollFlag_) {
        scSize_ = std::trunc(CONT_H / tar->height() * CONT_H);
        setScrollPos();
    }
    return scrollFlag_;
}

void Flicking2::touchDown() {
    ypArr_.clear();
    prvYpos_ = getY();
    pressy_ = getY() - tar->y();
    moveGubun_ = true;
    tar->on(Event::EachFrame, {this, &Flicking2::touchMove});
    // The finger may slide off the target before it lifts.
    stage_.on(Event::Release, {this, &Flicking2::touchUp});
}

void Flicking2::touchUp() {
    stage_.off(Event::Release, {this, &Flicking2::touchUp});
    if (!tar) return;
    const double y = tar->y();
    const double fling = pastTop(y) || pastBottom(y) ? 0 : flingDistance();
    flickTarY_ = withinEnds(y + fling) - y;
    cnt_ = 0;
    moveGubun_ = false;
}

void Flicking2::touchMove() {
    if (moveGubun_) {
        follow();
    } else {
        ease();
    }
    if (scrollFlag_ && sc_) {
        sc_->setVisible(true);
        setScrollPos();
    }
    if (onMove) onMove();
}

void Flicking2::follow() {
    double y = getY() - pressy_;
    if (pastTop(y)) {
        y -= kLag;
    } else if (pastBottom(y)) {
        y += kLag;
    }
    tar->setY(y);

    if (ypArr_.size() == kRememberedMoves) ypArr_.pop_front();
    ypArr_.push_back(getY() - prvYpos_);
    prvYpos_ = getY();
}

void Flicking2::ease() {
    tar->setY(tar->y() + flickTarY_ * flickConst[cnt_]);
    if (++cnt_ == flickConst.size()) tar->off(Event::EachFrame, {this, &Flicking2::touchMove});
}

double Flicking2::getY() const {
    return stage_.pointer().position().y;
}

double Flicking2::flingDistance() const {
    // Divided by three even when fewer movements were recorded, so that a flick of a frame or two goes less far; and
    // rounded down, not towards zero, so that a fling up goes one step further than the same fling down.
    return std::floor(std::accumulate(ypArr_.begin(), ypArr_.end(), 0.0) / kRememberedMoves) * kFlingReach;
}

bool Flicking2::pastTop(double y) const {
    return y > TOP + kRounding;
}

bool Flicking2::pastBottom(double y) const {
    return y + tar->height() < BOTTOM - kRounding;
}

double Flicking2::withinEnds(double y) const {
    return std::min(TOP, std::max(y, BOTTOM - tar->height()));
}

void Flicking2::setScrollPos() {
    sc_->setY(TOP + CONT_H * (TOP - tar->y()) / tar->height());
    setScrollSize();
}

void Flicking2::setScrollSize() {
    // The bar loses as much of its nominal length as would stick out of the window.
    double size = scSize_;
    if (pastTop(tar->y())) {
        size -= TOP - sc_->y();
        sc_->setY(TOP);
    } else if (pastBottom(tar->y())) {
        size = BOTTOM - sc_->y();
    }
    size = std::trunc(std::max(size, kShortestBar));

    const auto* top = sc_->expectChild("top_mc");
    auto* middle = sc_->expectChild("mid_mc");
    auto* bottom = sc_->expectChild("bottom_mc");
    if (top == nullptr || middle == nullptr || bottom == nullptr) return;
    // Plus, not minus, the bottom cap: the bar is drawn longer than its nominal length by twice that cap, as the list's
    // bar always has been, and where it stands past the ends is worked out from the nominal length alone.
    middle->setHeight(size - top->height() + bottom->height());
    bottom->setY(middle->y() + middle->height());
}

}  // namespace fern::shell
