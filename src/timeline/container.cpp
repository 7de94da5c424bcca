/*
 * Keeps shared children in one list, bottom to top and sorted by depth, and passes measuring,
 * painting and picking on to them. Moving a child goes through `detach` and then `insert`. Parent
 * and stage state are put right in the whole subtree before `announce` tells its handlers, so that
 * they find the tree in order.
 */
#include "timeline/container.h"

#include <algorithm>
#include <limits>

#include "timeline/stage.h"

namespace fern::timeline {
namespace {

constexpr int kBeneathAllLayers = -1;
constexpr int kAboveAllLayers = std::numeric_limits<int>::max();

}  // namespace

Container::~Container() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->onStage_ = false;
    }
}

DisplayObject* Container::named(std::string_view name) const {
    const auto all = children();
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const auto& child) { return child->name() == name; });
    return found == all.rend() ? nullptr : found->get();
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
    detach(*child);
    insert(std::move(child), children_.size(), kAboveAllLayers);
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    detach(*child);
    // Clamped after the detach, so the index counts without the child: moving A to 2 in A, B, C
    // gives B, C, A.
    index = std::clamp(index, 0, childCount());
    // Taking the depth of the child below keeps the list sorted, which `Clip::addInstance` needs
    // for its binary search.
    insert(std::move(child), index, index == 0 ? kBeneathAllLayers : children_[index - 1]->depth_);
}

void Container::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    const bool wasOnStage = child.onStage_;
    detach(child);
    if (!wasOnStage) return;
    child.setStage(stage(), false);
    stage().perform([&] { child.announce(); });
}

void Container::detach(DisplayObject& child) {
    Container* parent = std::exchange(child.parent_, nullptr);
    if (parent == nullptr) return;
    const auto found = std::ranges::find(parent->children_, &child, &std::shared_ptr<DisplayObject>::get);
    // The stage takes a share first, or the erase could destroy a child whose own handler is
    // running.
    if (parent->hasStage()) parent->stage().removed_.push_back(*found);
    parent->children_.erase(found);
}

void Container::insert(std::shared_ptr<DisplayObject> added, std::size_t index, int depth) {
    DisplayObject* child = added.get();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(added));
    child->parent_ = this;
    child->depth_ = depth;
    if (!onStage() && !child->onStage()) return;
    // A child moved from the stage into a container off it brings its own stage along, as the
    // container may have none.
    Stage& host = onStage() ? stage() : child->stage();
    child->setStage(host, onStage());
    host.perform([&] { child->announce(); });
}

std::optional<Rect> Container::extent(const Matrix& toTarget) const {
    std::optional<Rect> all;
    for (const auto& child : children()) {
        if (child->shows()) widen(all, child->extent(toTarget * child->matrix()));
    }
    return all;
}

void Container::paint(DrawList& list, const Matrix& toTarget, Tint tint) const {
    for (const auto& child : children()) {
        if (child->shows()) child->paint(list, toTarget * child->matrix(), tint * child->tint());
    }
}

DisplayObject* Container::pick(Point point) {
    for (std::size_t i = children_.size(); i-- > 0;) {
        DisplayObject* child = children_[i].get();
        const Matrix matrix = child->matrix();
        // A flattened matrix has no inverse. Only `visible` counts here, so a child with alpha 0
        // can still be picked.
        if (!child->visible() || matrix.determinant() == 0) continue;
        if (DisplayObject* found = child->pick(matrix.inverse().apply(point))) return found;
    }
    return DisplayObject::pick(point);
}

}  // namespace fern::timeline
