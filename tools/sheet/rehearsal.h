#pragma once

#include <list>

#include "sheet/request.h"
#include "timeline/stage.h"

namespace fern::sheet {

/// Clips that play in step, one in front of the other, without scripts or sound.
class Rehearsal {
public:
    explicit Rehearsal(const timeline::Library& library) : library_(library) {}

    /// In front of those before it. Throws if there is no such clip or frame.
    void add(const Role& role);
    void tick();

    timeline::DrawList drawList() const;
    /// Each hit shape as a closed line on the stage.
    std::vector<std::vector<timeline::Point>> hitOutlines() const;
    /// Around all that the front clip draws.
    std::optional<timeline::Rect> frontBounds() const { return stages_.back().root().stageBounds(); }

private:
    const timeline::Library& library_;
    timeline::Speaker silence_;
    std::list<timeline::Stage> stages_;
};

/// Throws if there is no such clip.
int lengthOf(const timeline::Library& library, const std::string& clip);

}  // namespace fern::sheet
