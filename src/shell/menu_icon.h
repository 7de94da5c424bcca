#pragma once

#include <array>
#include <string_view>

#include "shell/places.h"
#include "timeline/stage.h"

namespace fern::shell {

/// A menu icon has no press animation: the menu sets it playing, and on the next frame it opens its part of the book.
class icon_clearbt_14 final : public timeline::Clip {
public:
    struct Row {
        std::string_view symbol;
        Scene opens;
    };

    // clang-format off
    static constexpr std::array kFamily{
        Row{"icon_clearbt_14",  kCopy1},
        Row{"icon_clearbt2_13", kChapter1},
        Row{"icon_clearbt3_12", kCatchGame},
        Row{"icon_clearbt4_11", kGallery},
        Row{"icon_clearbt5_10", kMoleGame},
    };
    // clang-format on

    explicit icon_clearbt_14(const Row& icon) {
        setScript(kRest, [this] { stop(); });
        setScript(kActs, [this, opens = icon.opens] {
            stage().mixer().stopAll();
            turnTo(*parentClip(), opens.first());
        });
    }

private:
    static constexpr int kRest = 1;
    static constexpr int kActs = 2;
};

}  // namespace fern::shell
