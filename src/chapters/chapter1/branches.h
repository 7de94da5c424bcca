/*
 * Plays both branches with one class: a Row gives the symbol, the button and the two moments, and
 * a press at the still one sends the clip to its spring.
 */
#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter1/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter1 {

/// The two branches, which spring for every tap.
class treebracbt1_66 final : public CharacterClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view button;
        Moment still, spring;
    };

    static constexpr std::array kFamily{
        Row{"treebracbt1_66", "treebrac1btn", first_branch::kStill, first_branch::kSpring},
        Row{"treebracbt3_69", "treebrac3btn", second_branch::kStill, second_branch::kSpring},
    };

    explicit treebracbt1_66(const Row& branch) : branch_(branch) {
        restAt(branch.still, branch.button, &treebracbt1_66::treebrac1btnhandler);
    }

private:
    void treebrac1btnhandler() { send(branch_.spring); }

    // Kept by reference, so the Row must outlive the clip, as the static ones in kFamily do.
    const Row& branch_;
};

}  // namespace fern::chapters::chapter1
