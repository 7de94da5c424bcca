#pragma once

#include <map>
#include <set>
#include <string>

#include "timeline/clip.h"

namespace fern {

/// Watches one character frame by frame, as a child would, and notes what breaks the spell.
class Onlooker {
public:
    Onlooker(const timeline::Clip& character, std::set<std::string>& faults);

    /// After each tick.
    void look();
    /// After each tap, on this character or another. Tells whether the tap has sent it somewhere.
    bool noticeTap();

private:
    struct Seen {
        timeline::Ref<const timeline::DisplayObject> piece;
        timeline::Rect bounds;
        bool mirrored = false;
    };
    using View = std::map<const timeline::DisplayObject*, Seen>;

    static void gather(const timeline::DisplayObject& object, float alpha, View& view);
    /// How far the piece that has moved most has moved; pieces that have come, gone or turned over do not count.
    static double greatestMove(const View& from, const View& to, std::string& piece);
    static bool turnedOver(const View& from, const View& to);
    void note(const std::string& fault);

    const timeline::Clip& character_;
    std::set<std::string>& faults_;
    int frame_;
    bool playing_;
    int frameSeen_;
    bool cutShort_ = false;
    View view_;
    /// How it looked when it last moved, and how long ago that is.
    View stillView_;
    int stillFrames_ = 0;
};

}  // namespace fern
