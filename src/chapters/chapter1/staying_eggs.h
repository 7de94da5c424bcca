#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter1/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter1 {

/// The two eggs that stay in the nest, and stir for every tap.
class eggbt3_77 final : public CharacterClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view button;
        Moment still, stir;
    };

    static constexpr std::array kFamily{
        Row{"eggbt3_77", "egg4btn", third_egg::kStill, third_egg::kHop},
        Row{"eggbt4_79", "egg5btn", blue_egg::kStill, blue_egg::kKnock},
    };

    explicit eggbt3_77(const Row& egg) : egg_(egg) { restAt(egg.still, egg.button, &eggbt3_77::egg4btnhandler); }

private:
    void egg4btnhandler() { send(egg_.stir); }

    const Row& egg_;
};

}  // namespace fern::chapters::chapter1
