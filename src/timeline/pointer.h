#pragma once

#include <cstdint>
#include <optional>

#include "timeline/events.h"
#include "timeline/geometry.h"

namespace fern::timeline {

class Stage;

/// The one pointer, in stage units. The newest finger takes it, so a thumb resting on the glass blocks nothing.
class Pointer {
public:
    /// Any number that tells the fingers apart; the mouse is one of them.
    using Finger = std::int64_t;

    explicit Pointer(Stage& stage) : stage_(stage) {}

    /// A press that was still going on is cancelled.
    void press(Point at, Finger finger = 0);
    /// With no finger down, anything may move the pointer, as a mouse does.
    void move(Point to, Finger finger = 0);
    void release(Point at, Finger finger = 0);
    /// Ends the press without a tap. The pressed object hears a release, so that whatever it began can end.
    void cancel();

    Point position() const { return position_; }
    bool down() const { return finger_.has_value(); }
    /// The farthest that the current press, or else the last one, has been from where it began.
    double travel() const { return travel_; }

    /// Holds the object's position on the pointer, within a rectangle of its parent, until `stopDrag`, another drag or
    /// its removal. It needs no press.
    void startDrag(DisplayObject& object, const Rect& limits);
    /// Does nothing unless that object is being dragged.
    void stopDrag(const DisplayObject& object);
    DisplayObject* dragged() const { return dragged_.get(); }

private:
    friend class Stage;

    void moveTo(Point to);
    void pullDragged();
    /// Returns what was pressed, if it is still there.
    DisplayObject* endPress();
    void deliver(const Event& event);
    static void holdDown(DisplayObject* object, bool down);

    Stage& stage_;
    Point position_{kStageWidth / 2, kStageHeight / 2};
    std::optional<Finger> finger_;
    Point pressedAt_;
    double travel_ = 0;
    Ref<DisplayObject> pressed_;
    Ref<DisplayObject> dragged_;
    Rect dragLimits_;
};

}  // namespace fern::timeline
