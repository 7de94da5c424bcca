#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter5/frames.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter5 {

/// Each of the three friends shows Cap a feat and takes its place in the line. From the full line it calls the big one.
class ankyl2bt_685 final : public CharacterClip {
public:
    struct Row {
        Role role;
        std::array<std::string_view, 2> buttons;
        Moment arrived, feat, capAdmires, inLine;
        std::array<Moment, 2> othersInLine;
    };

    explicit ankyl2bt_685(const Row& guard) : guard_(guard) {
        restAt(guard.arrived, guard.buttons[0], &ankyl2bt_685::ankyl2btnhandler);
        restAt(guard.inLine, guard.buttons[1], &ankyl2bt_685::ankyl3btnhandler);
    }

private:
    void ankyl2btnhandler() {
        if (standsAt(cap::kIdle)) sendAll({guard_.feat, guard_.capAdmires});
    }

    void ankyl3btnhandler() {
        if (allStandAt({guard_.othersInLine[0], guard_.othersInLine[1], big_one::kOffStage})) send(big_one::kLimpIn);
    }

    const Row& guard_;
};

inline constexpr ankyl2bt_685::Row kAnkylosaur{.role = {.instance = ankylosaur::kName,
                                                        .symbol = "ankyl2bt_685",
                                                        .leaving = Role::Rewind,
                                                        .make = madeFrom<ankyl2bt_685, kAnkylosaur>},
                                               .buttons = {"ankyl2btn", "ankyl3btn"},
                                               .arrived = ankylosaur::kArrived,
                                               .feat = ankylosaur::kCrackLog,
                                               .capAdmires = cap::kAdmireAnkylosaur,
                                               .inLine = ankylosaur::kInLine,
                                               .othersInLine = {triceratops::kInLine, brontosaur::kInLine}};
inline constexpr ankyl2bt_685::Row kBrontosaur{.role = {.instance = brontosaur::kName,
                                                        .symbol = "bron1bt_651",
                                                        .leaving = Role::Rewind,
                                                        .make = madeFrom<ankyl2bt_685, kBrontosaur>},
                                               .buttons = {"bron1btn", "bron2btn"},
                                               .arrived = brontosaur::kArrived,
                                               .feat = brontosaur::kLookOut,
                                               .capAdmires = cap::kAdmireBrontosaur,
                                               .inLine = brontosaur::kInLine,
                                               .othersInLine = {triceratops::kInLine, ankylosaur::kInLine}};
inline constexpr ankyl2bt_685::Row kTriceratops{.role = {.instance = triceratops::kName,
                                                         .symbol = "tri2bt_721",
                                                         .leaving = Role::Rewind,
                                                         .make = madeFrom<ankyl2bt_685, kTriceratops>},
                                                .buttons = {"tri2btn", "tri3btn"},
                                                .arrived = triceratops::kArrived,
                                                .feat = triceratops::kShoveBoulder,
                                                .capAdmires = cap::kAdmireTriceratops,
                                                .inLine = triceratops::kInLine,
                                                .othersInLine = {brontosaur::kInLine, ankylosaur::kInLine}};

}  // namespace fern::chapters::chapter5
