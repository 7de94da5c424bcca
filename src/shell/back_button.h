#pragma once

#include <string_view>

#include "shell/places.h"
#include "timeline/stage.h"

namespace fern::shell {

/// Leads from the more-apps page, which sets it playing, back to the menu. Its click plays on over the menu.
class story_ic_back_56 final : public timeline::Clip {
public:
    static constexpr std::string_view kSymbol = "story_ic_back_56";

    story_ic_back_56() {
        setScript(kRest, [this] { stop(); });
        setScript(kActs, [this] { gotohandler(); });
    }

private:
    static constexpr int kRest = 1;
    static constexpr int kActs = 5;

    void gotohandler() {
        stage().mixer().play("button_page");
        turnTo(*parentClip(), kMenu);
    }
};

}  // namespace fern::shell
