#include "shell/clips.h"

#include <memory>

#include "shell/back_button.h"
#include "shell/catch_game_home.h"
#include "shell/info_panels.h"
#include "shell/menu_icon.h"
#include "shell/navigation_clip.h"
#include "shell/sound_button.h"

namespace fern::shell {

timeline::ClipClasses clips(std::string_view catchGame, const Reset& reset) {
    // One line for each class, which names its symbols in one place: a single symbol in `kSymbol`, a family in the
    // rows of its `kFamily`.
    timeline::ClipClasses classes;
    for (const icon_clearbt_14::Row& icon : icon_clearbt_14::kFamily) {
        timeline::addClass(classes, icon.symbol, [&icon] { return std::make_shared<icon_clearbt_14>(icon); });
    }
    for (const NavigationClip::Row& control : NavigationClip::kFamily) {
        timeline::addClass(classes, control.symbol,
                           [&control, reset] { return std::make_shared<NavigationClip>(control, reset); });
    }
    timeline::addClass(classes, homebt2_919::kSymbol, [catchGame] { return std::make_shared<homebt2_919>(catchGame); });
    timeline::addClass(classes, story_ic_back_56::kSymbol, [] { return std::make_shared<story_ic_back_56>(); });
    timeline::addClass(classes, soundbt_231::kSymbol, [] { return std::make_shared<soundbt_231>(); });
    timeline::addClass(classes, mc_피아노_819::kSymbol, [] { return std::make_shared<mc_피아노_819>(); });
    return classes;
}

}  // namespace fern::shell
