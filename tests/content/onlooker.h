#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "timeline/clip.h"

namespace fern {

/// The farthest that any edge of a box moved between two frames.
double edgeMove(const timeline::Rect& from, const timeline::Rect& to);

/// Each piece of the object that a child sees now: shown, no fainter than a ghost through its own and its parents'
/// fading, and on the stage, with its box there.
void forEachPieceInSight(const timeline::DisplayObject& object, float alpha,
                         const std::function<void(const timeline::DisplayObject&, const timeline::Rect&)>& see);

/// Watches one character frame by frame, as a child would, and notes what breaks the spell.
class Onlooker {
public:
    /// A character rests and acts, so holding still says something, and so does a loose picture that pops. Of the set
    /// and of what a page's own script moves, only the figures are watched, and for jumps, pops and thin turns alone.
    enum class Kind { Character, Scenery };

    Onlooker(const timeline::Clip& character, std::set<std::string>& faults, Kind kind = Kind::Character);

    /// After each tick.
    void look();
    /// After each tap, on this character or another. Tells whether the tap has sent it somewhere.
    bool noticeTap();

private:
    using Rect = timeline::Rect;
    struct Seen {
        timeline::Ref<const timeline::DisplayObject> piece;
        timeline::Rect bounds;
        bool mirrored = false;
        /// A piece that shows another look, such as a shut lid, is drawn anew rather than moved.
        const void* look = nullptr;
    };
    using View = std::map<const timeline::DisplayObject*, Seen>;

    /// A figure, or a picture that is not part of one, on one frame, in the character's own units: those do not
    /// change when the camera moves.
    struct Shape {
        /// Empties when the shape is gone, so that a newcomer at its address does not take over its past.
        timeline::Ref<const timeline::DisplayObject> who;
        std::string name;
        int frame = 0;
        View pieces;
        /// How much it has changed since the frame before.
        double change = 0;
        /// A cut, or a puff that has just come up over it, hides that change.
        bool hidden = false;
        /// Some of it has turned over since the frame before.
        bool turned = false;
        /// For how many frames, up to this one, its head has faced against its body drawn from the side.
        int againstItsBody = 0;
        /// For how many frames, up to this one, its head has been drawn turned towards us while its chest and arms
        /// stood still, and where they stood on the first of them.
        int stillUnderTurnedHead = 0;
        View stillFrom{};
    };

    static void gather(const timeline::DisplayObject& object, float alpha, View& view);
    /// How far the piece that has moved most has moved; pieces that have come, gone or turned over do not count.
    static double greatestMove(const View& from, const View& to, std::string& piece);
    static bool turnedOver(const View& from, const View& to);
    /// Whether a figure's head faces the other way from its body while the body is drawn from the side: a head turned
    /// round on a neck and chest that have not turned with it.
    static bool facesAgainstItsBody(const View& pieces);
    /// Whether a figure shows its head turned towards us, in a view of its own, while its body is drawn as it is.
    static bool turnsItsHeadAlone(const View& pieces);
    /// The pieces that a look round turns with the head: the chest and the arms.
    static View chestAndArms(const View& pieces);
    /// Whether the chest and arms have stood as they were: in the same looks, and none moved more than a lean.
    static bool standStill(const View& from, const View& to, double lean);
    /// How much a shape has changed: the piece that has moved most, and the outline of those that were there both
    /// times, which is all that shows of a piece turned over.
    static double change(const View& from, const View& to);
    static Rect outline(const View& pieces);
    /// The outline without the shadow, which stays on the ground when the figure leaves it.
    static Rect body(const View& pieces);
    void note(const std::string& fault, int frame);

    /// The figures and loose pictures as they stand now.
    std::map<const timeline::DisplayObject*, Shape> shapes() const;
    void gatherShapes(const timeline::DisplayObject& object, float alpha,
                      std::map<const timeline::DisplayObject*, Shape>& into) const;
    /// Adds the frame to each shape's recent past, and judges the frame that has frames enough on both sides.
    void watchShapes(bool cut);

    const timeline::Clip& character_;
    Kind kind_;
    /// Empties when the character leaves with its page.
    timeline::Ref<const timeline::Clip> present_;
    std::set<std::string>& faults_;
    int frame_;
    bool playing_;
    int frameSeen_;
    bool cutShort_ = false;
    View view_;
    /// How it looked when it last moved, and how long ago that is.
    View stillView_;
    int stillFrames_ = 0;

    timeline::Matrix placed_;
    /// The clips inside the character, and how many frames ago each came.
    std::map<const timeline::DisplayObject*, std::pair<timeline::Ref<const timeline::DisplayObject>, int>> clipsSeen_;
    std::map<const timeline::DisplayObject*, std::deque<Shape>> past_;
    /// What has been noted of which shape on which frame, so that a fault seen again is told once.
    std::set<std::string> told_;
};

}  // namespace fern
