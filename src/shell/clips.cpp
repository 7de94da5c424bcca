#include "shell/clips.h"

#include <memory>

#include "shell/back_button.h"
#include "shell/catch_game_home.h"
#include "shell/info_panels.h"
#include "shell/menu_icon.h"
#include "shell/navigation_clip.h"
#include "shell/sound_button.h"
#include "timeline/clip_classes.h"

namespace fern::shell {

timeline::ClipClasses clips(std::string_view catchGame, const Reset& reset) {
    timeline::ClipClasses classes =
        timeline::classesOf<icon_clearbt_14, story_ic_back_56, soundbt_231, mc_피아노_819>();
    timeline::addClass(classes, homebt2_919::kSymbol, [catchGame] { return std::make_shared<homebt2_919>(catchGame); });
    for (const NavigationClip::Row& control : NavigationClip::kFamily) {
        timeline::addClass(classes, control.symbol,
                           [&control, reset] { return std::make_shared<NavigationClip>(control, reset); });
    }
    return classes;
}

}  // namespace fern::shell
