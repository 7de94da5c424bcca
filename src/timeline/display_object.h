#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "timeline/draw_list.h"
#include "timeline/events.h"

namespace fern::timeline {

class Clip;
class Container;
class Figure;
class Stage;

/// Whether a tap at `point`, in the units of the shape's object, lands on the shape: its edge counts.
bool covers(const HitShape& shape, Point point);

/// Anything in the display tree. Its parent shares in owning it; everyone else holds a `Ref`, unless they made it.
class DisplayObject : public EventSource {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Its symbol or class, or "".
    const std::string& symbolName() const { return symbolName_; }

    Container* parent() const { return parent_; }
    bool onStage() const { return onStage_; }
    /// Known once the stage has made it or it has been on the stage, so not yet in a constructor.
    Stage& stage() const { return *stage_; }
    /// Whether it is `other` or lies inside it.
    bool within(const DisplayObject& other) const;

    /// Where its pivot, which is its origin unless the content says otherwise, stands in its parent.
    Point position() const { return placement().at; }
    double x() const { return position().x; }
    double y() const { return position().y; }
    /// Negative along x when it is mirrored.
    Point scale() const { return placement().scale; }
    /// In degrees, clockwise, from -180 to 180.
    double rotation() const;
    void setPosition(Point at);
    void setX(double x);
    void setY(double y);
    void setScale(Point scale);
    void setScale(double scale) { setScale({scale, scale}); }
    void setRotation(double turn);

    /// What is not visible is neither drawn nor pressed.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Tint tint() const;
    void setTint(Tint tint) { tint_ = tint; }

    /// From its own units to its parent's.
    Matrix matrix() const;
    void setMatrix(const Matrix& matrix, Point pivot = {});
    /// From its own units to the stage's.
    Matrix stageMatrix() const;

    /// The size of what it draws, in its parent's units. Setting the height changes the scale.
    double width() const;
    double height() const;
    void setHeight(double height);
    /// The upright box on the stage around all that it draws; none where it draws nothing.
    std::optional<Rect> stageBounds() const;
    bool overlaps(const DisplayObject& other) const;

    /// Its own hit shapes, in its own units. Only an object that has some takes presses.
    std::span<const HitShape> hitShapes() const { return hitShapes_; }
    void addHitShapes(std::span<const HitShape> shapes);
    /// The upright box on the stage around them.
    std::optional<Rect> hitBounds() const;

    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }

protected:
    explicit DisplayObject(std::string symbolName = {}) : symbolName_(std::move(symbolName)) {}

    bool hasStage() const { return stage_ != nullptr; }
    static void widen(std::optional<Rect>& box, const std::optional<Rect>& toHold);

    /// For these three, `toTarget` takes the object's own units to the ones wanted.
    virtual std::optional<Rect> extent(const Matrix& toTarget) const = 0;
    virtual void paint(DrawList& list, const Matrix& toTarget, Tint tint) const = 0;
    /// The topmost object, itself or inside it, that has a hit shape at this point of its own.
    virtual DisplayObject* pick(Point point);

private:
    friend class Clip;
    friend class Container;
    friend class Stage;

    struct Placement {
        Point at;
        double turn = 0;
        Point scale{1, 1};
    };

    Placement placement() const;
    void place(const Placement& placement);
    /// What code moves is no longer carried by a figure.
    Placement takeInHand();
    bool shows() const;
    /// For itself and all that it holds. The handlers only hear of it in `announce`, once the whole tree is in order.
    void setStage(Stage& stage, bool onStage);
    void announce();
    /// Ends an instance whose span is over, with everything in it.
    void retire();
    bool hears(Event::Kind kind) const override { return onStage_ || kind == Event::RemovedFromStage; }

    std::string name_;
    std::string symbolName_;
    Stage* stage_ = nullptr;
    Container* parent_ = nullptr;
    /// Its layer. Children are kept in the order of this, so that a timeline finds its own among those that code adds.
    int depth_ = 0;
    bool fromLayer_ = false;
    bool onStage_ = false;
    bool announced_ = false;
    bool visible_ = true;

    Matrix matrix_;
    Point pivot_;
    /// What the matrix was made from; none where it was given whole.
    std::optional<Placement> placement_ = Placement{};
    Tint tint_;
    Ref<const Figure> carrier_;
    int carrierBone_ = 0;
    std::vector<HitShape> hitShapes_;
};

}  // namespace fern::timeline
