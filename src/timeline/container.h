#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "timeline/display_object.h"

namespace fern::timeline {

/// Holds children, and has no frames.
class Container : public DisplayObject {
public:
    explicit Container(std::string symbolName = {}) : DisplayObject(std::move(symbolName)) {}
    ~Container() override;

    /// Bottom to top. It holds until the next change to the tree.
    virtual std::span<const std::shared_ptr<DisplayObject>> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }

    /// The topmost child of that name, or null if there is none or it is no `T`.
    template <class T = DisplayObject>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(named(name));
    }

    /// On top, and there it stays whatever a timeline places later. A child that has a parent is moved.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// At index 0 it stays beneath whatever a timeline places later.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing if it is no child. Its memory lasts until the end of the tick, so it may remove itself.
    void removeChild(DisplayObject& child);

    const Container* asContainer() const override { return this; }

protected:
    std::optional<Rect> extent(const Matrix& toTarget) const override;
    void paint(DrawList& list, const Matrix& toTarget, Tint tint) const override;
    DisplayObject* pick(Point point) override;

private:
    friend class Clip;
    friend class DisplayObject;
    friend class Stage;

    DisplayObject* named(std::string_view name) const;
    /// Takes the child from wherever it is, without a word to its handlers.
    static void detach(DisplayObject& child);
    void insert(std::shared_ptr<DisplayObject> added, std::size_t index, int depth);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace fern::timeline
