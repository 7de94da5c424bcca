/*
 * Gives the four trees one class, whose constructor ties a tap on the row's button at the still
 * frame to sending the row's answer.
 */
#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter2/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter2 {

/// The four trees, each of which has its own answer to every tap.
class tree1bt_243 final : public CharacterClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view button;
        Moment still, answer;
    };

    // Symbols and buttons are numbered apart: tree4bt_249 goes with tree3btn, and tree5bt_252 with
    // tree4btn. Neither can be derived from the other.
    static constexpr std::array kFamily{
        Row{"tree1bt_243", "tree1btn", shaking_tree::kStill, shaking_tree::kShake},
        Row{"tree2bt_246", "tree2btn", cone_tree::kStill, cone_tree::kDropCone},
        Row{"tree4bt_249", "tree3btn", blossom_tree::kStill, blossom_tree::kBlossom},
        Row{"tree5bt_252", "tree4btn", beetle_tree::kStill, beetle_tree::kLetOutBeetle},
    };

    explicit tree1bt_243(const Row& tree) : tree_(tree) {
        restAt(tree.still, tree.button, &tree1bt_243::tree1btnhandler);
    }

private:
    void tree1btnhandler() { send(tree_.answer); }

    const Row& tree_;
};

}  // namespace fern::chapters::chapter2
