#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "chapters/chapter1/frames.h"
#include "chapters/chapter2/frames.h"
#include "chapters/chapter3/frames.h"
#include "chapters/chapter4/frames.h"
#include "chapters/chapter5/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters {

/// One of the family. Its rest names the instance.
struct OneTapRow {
    std::string_view symbol;
    std::string_view button;
    /// Where it waits with its button.
    Moment still;
    Moment answer;
    /// The tap acts only while that one stands there.
    std::optional<Moment> onlyWhile = {};
    std::optional<Moment> sendsAlong = {};
    /// The answer's last frame, which leads back to the rest. Without it, the answer plays to the clip's end and wraps.
    std::optional<int> returnsFrom = {};
    /// Or the answer ends on a rest of its own, without a button.
    std::optional<Moment> thenRests = {};
};

/// One who waits at a single rest and has one answer to a tap there: a branch that springs, a tree, a baby's trick.
/// Some answer only while another stands where they can see it, and send that one on too.
class OneTapClip final : public CharacterClip {
public:
    using Row = OneTapRow;

    // clang-format off
    static constexpr std::array kFamily{
        Row{"treebracbt1_66", "treebrac1btn", chapter1::first_branch::kStill, chapter1::first_branch::kSpring},
        Row{"treebracbt3_69", "treebrac3btn", chapter1::second_branch::kStill, chapter1::second_branch::kSpring},
        Row{"eggbt3_77", "egg4btn", chapter1::third_egg::kStill, chapter1::third_egg::kHop},
        Row{"eggbt4_79", "egg5btn", chapter1::blue_egg::kStill, chapter1::blue_egg::kKnock},

        Row{"tree1bt_243", "tree1btn", chapter2::shaking_tree::kStill, chapter2::shaking_tree::kShake},
        Row{"tree2bt_246", "tree2btn", chapter2::cone_tree::kStill, chapter2::cone_tree::kDropCone},
        Row{"tree4bt_249", "tree3btn", chapter2::blossom_tree::kStill, chapter2::blossom_tree::kBlossom},
        Row{"tree5bt_252", "tree4btn", chapter2::beetle_tree::kStill, chapter2::beetle_tree::kLetOutBeetle},

        // A baby shows its trick only when Cap is free to watch.
        Row{.symbol = "tvbaby1bt_470",
            .button = "tvbaby1btn",
            .still = chapter3::first_baby::kIdle,
            .answer = chapter3::first_baby::kSomersault,
            .onlyWhile = chapter3::cap::kIdle,
            .sendsAlong = chapter3::cap::kChuckle},
        Row{.symbol = "tvbaby3bt_456",
            .button = "tvbaby3btn",
            .still = chapter3::second_baby::kIdle,
            .answer = chapter3::second_baby::kCopyCap,
            .onlyWhile = chapter3::cap::kIdle,
            .sendsAlong = chapter3::cap::kChuckle},
        Row{.symbol = "tvneigh1bt_517",
            .button = "tvneigh1btn",
            .still = chapter3::first_neighbour::kIdle,
            .answer = chapter3::first_neighbour::kSneeze,
            .returnsFrom = chapter3::first_neighbour::kSneezeEnd},
        Row{.symbol = "tvneigh2bt_498",
            .button = "tvneigh2btn",
            .still = chapter3::second_neighbour::kIdle,
            .answer = chapter3::second_neighbour::kScratch,
            .returnsFrom = chapter3::second_neighbour::kScratchEnd},
        Row{.symbol = "tvneigh3bt_445",
            .button = "tvneigh3btn",
            .still = chapter3::third_neighbour::kIdle,
            .answer = chapter3::third_neighbour::kBurp,
            .returnsFrom = chapter3::third_neighbour::kBurpEnd},

        // Each sees off a raptor, but only while the raptor stands still.
        Row{.symbol = "ankyl1bt_557",
            .button = "ankyl1btn",
            .still = chapter4::ankylosaur::kWatching,
            .answer = chapter4::ankylosaur::kThump,
            .onlyWhile = chapter4::first_raptor::kProwling,
            .sendsAlong = chapter4::first_raptor::kGetBonked,
            .thenRests = chapter4::ankylosaur::kProud},
        Row{.symbol = "tri1bt_611",
            .button = "tri1btn",
            .still = chapter4::triceratops::kWatching,
            .answer = chapter4::triceratops::kCharge,
            .onlyWhile = chapter4::second_raptor::kProwling,
            .sendsAlong = chapter4::second_raptor::kLeapBack,
            .thenRests = chapter4::triceratops::kProud},

        // The tuft that stands still until a tap wakes its firefly.
        Row{"grassmv33_1_648", "grass3btn", chapter5::third_tuft::kStill, chapter5::third_tuft::kFirefly},
    };
    // clang-format on

    explicit OneTapClip(const Row& row) : row_(row) {
        // Each row's handler is known by its button's name, as `treebrac1btnhandler` answers `treebrac1btn`.
        restAt(row.still, {{row.button, {this, std::string(row.button) + "handler", [this] { answerTap(); }}}});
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
