/*
 * Takes three characters through the same two steps, each from its own row. A tap at the arrived
 * rest starts a feat, if Cap is idle, and the feat leads on to the in-line rest. A tap there sends
 * in the big one, if the other two are in line as well and he is still off stage. No count of the
 * guards is kept: each tap reads the frames on which the characters stand at that moment.
 */
#pragma once

#include <array>

#include "chapters/chapter5/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter5 {

/// Each of the three friends shows Cap a feat and takes its place in the line. From the full line it calls the big one.
class ankyl2bt_685 final : public CharacterClip {
public:
    struct Row {
        Role role;
        Rest arrived;
        // Both start with the same tap. `capAdmires` must be a segment whose end leads Cap back to
        // his idle rest, or no later guard could begin.
        Moment feat, capAdmires;
        Rest inLine;
        // The guard's own place is left out, as its second handler runs only from there.
        std::array<Moment, 2> othersInLine;
    };

    explicit ankyl2bt_685(const Row& guard) : guard_(guard) {
        restAt(guard.arrived, &ankyl2bt_685::ankyl2btnhandler);
        restAt(guard.inLine, &ankyl2bt_685::ankyl3btnhandler);
    }

private:
    void ankyl2btnhandler() {
        // Cap leaves his idle frame with this tap, so a tap on another guard does nothing until he
        // is back, and he admires one feat at a time.
        if (standsAt(cap::kIdle)) sendAll({guard_.feat, guard_.capAdmires});
    }

    void ankyl3btnhandler() {
        // If the brontosaur is tapped, the triceratops and the ankylosaur must be in line: with
        // one of them still at its feat, nothing happens. Once the big one has left his waiting
        // frame, further taps do not restart his entrance.
        if (allStandAt({guard_.othersInLine[0], guard_.othersInLine[1], big_one::kOffStage})) send(big_one::kLimpIn);
    }

    const Row& guard_;
};

inline constexpr ankyl2bt_685::Row kAnkylosaur{.role = {.instance = ankylosaur::kName,
                                                        .symbol = ankylosaur::kSymbol,
                                                        .leaving = Role::Rewind,
                                                        .make = madeFrom<ankyl2bt_685, kAnkylosaur>},
                                               .arrived = ankylosaur::kArrived,
                                               .feat = ankylosaur::kCrackLog,
                                               .capAdmires = cap::kAdmireAnkylosaur,
                                               .inLine = ankylosaur::kInLine,
                                               .othersInLine = {triceratops::kInLine, brontosaur::kInLine}};
inline constexpr ankyl2bt_685::Row kBrontosaur{.role = {.instance = brontosaur::kName,
                                                        .symbol = brontosaur::kSymbol,
                                                        .leaving = Role::Rewind,
                                                        .make = madeFrom<ankyl2bt_685, kBrontosaur>},
                                               .arrived = brontosaur::kArrived,
                                               .feat = brontosaur::kLookOut,
                                               .capAdmires = cap::kAdmireBrontosaur,
                                               .inLine = brontosaur::kInLine,
                                               .othersInLine = {triceratops::kInLine, ankylosaur::kInLine}};
inline constexpr ankyl2bt_685::Row kTriceratops{.role = {.instance = triceratops::kName,
                                                         .symbol = triceratops::kSymbol,
                                                         .leaving = Role::Rewind,
                                                         .make = madeFrom<ankyl2bt_685, kTriceratops>},
                                                .arrived = triceratops::kArrived,
                                                .feat = triceratops::kShoveBoulder,
                                                .capAdmires = cap::kAdmireTriceratops,
                                                .inLine = triceratops::kInLine,
                                                .othersInLine = {brontosaur::kInLine, ankylosaur::kInLine}};

}  // namespace fern::chapters::chapter5
