#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters {

class OneTapClip;

/// One of the family, whose row stands in its own chapter's folder.
struct OneTapRow {
    Role role;
    /// Where it waits with its one button.
    Rest still;
    Moment answer;
    /// The tap acts only while that one stands there.
    std::optional<Moment> onlyWhile = {};
    std::optional<Moment> sendsAlong = {};
    /// The answer's last frame, which leads back to the rest. Without it, the answer plays to the clip's end and wraps.
    std::optional<int> returnsFrom = {};
    /// Or the answer ends on a rest of its own, without a button.
    std::optional<Rest> thenRests = {};
};

/// One who waits at a single rest and has one answer to a tap there: a branch that springs, a tree, a baby's trick.
/// Some answer only while another stands where they can see it, and send that one on too.
class OneTapClip final : public CharacterClip {
public:
    using Row = OneTapRow;

    explicit OneTapClip(const Row& row) : row_(row) {
        // Each row's handler is known by its button's name, as `treebrac1btnhandler` answers `treebrac1btn`.
        restAt(row.still, {{this, std::string(row.still.buttons[0]) + "handler", [this] { answerTap(); }}});
        if (row.returnsFrom) returnTo(row.still, {*row.returnsFrom});
        if (row.thenRests) restAt(*row.thenRests);
    }

private:
    void answerTap() {
        if (row_.onlyWhile && !standsAt(*row_.onlyWhile)) return;
        send(row_.answer);
        if (row_.sendsAlong) send(*row_.sendsAlong);
    }

    const Row& row_;
};

}  // namespace fern::chapters
