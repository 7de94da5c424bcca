#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter5/frames.h"
#include "timeline/clip.h"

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

}  // namespace fern::chapters::chapter5
