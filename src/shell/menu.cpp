/*
 * Wires the menu's buttons; a tap first takes its own handler off, then sets the icon playing or
 * goes straight to the more-apps page.
 */
#include "shell/menu.h"

#include "shell/places.h"

namespace fern::shell {

using timeline::Event;

void Menu::wire() {
    for (const char* icon : {"ui1bt", "ui2bt", "ui3bt", "ui4bt", "ui5bt"}) {
        root().listen(icon, Event::Tap, iconHandler(icon));
    }
    root().listen("newappbt", Event::Tap, {this, &Menu::ui6bthandler});
}

// Built anew for listening and for unlistening, so owner and icon name must match in both.
timeline::Handler Menu::iconHandler(const std::string& icon) {
    return {this, icon, [this, icon] { ui1bthandler(icon); }};
}

void Menu::ui1bthandler(const std::string& icon) {
    root().unlisten(icon, Event::Tap, iconHandler(icon));
    play(icon);
}

void Menu::ui6bthandler() {
    root().unlisten("newappbt", Event::Tap, {this, &Menu::ui6bthandler});
    turnTo(root(), kMoreApps);
}

}  // namespace fern::shell
