#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter5/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter5 {

/// The two tufts that sway without a rest, and so keep their buttons throughout.
class grassbt1_640 final : public timeline::Clip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view button;
    };

    static constexpr std::array kFamily{
        Row{"grassbt1_640", "grass1btn"},
        Row{"grassbt2_644", "grass2btn"},
    };

    explicit grassbt1_640(const Row& tuft) : tuft_(tuft) {
        setScript(swaying_tuft::kLoopStart, [this] {
            listen(tuft_.button, timeline::Event::Tap, {this, &grassbt1_640::grass1btnhandler});
        });
    }

private:
    void grass1btnhandler() {
        if (Clip* button = expectChild(tuft_.button)) button->playFrom(swaying_tuft::kChildAnswer);
    }

    const Row& tuft_;
};

/// The tuft that stands still until a tap wakes its firefly.
class grassmv33_1_648 final : public CharacterClip {
public:
    static constexpr std::string_view kSymbol = "grassmv33_1_648";

    grassmv33_1_648() { restAt(third_tuft::kStill, "grass3btn", &grassmv33_1_648::grass3btnhandler); }

private:
    void grass3btnhandler() { send(third_tuft::kFirefly); }
};

}  // namespace fern::chapters::chapter5
