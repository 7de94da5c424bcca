/*
 * Makes three of the root's controls answer taps: each handler passes its own button's name to
 * `play`.
 */
#include "shell/copy_page.h"

namespace fern::shell {

using timeline::Event;

void CopyPage::wire() {
    root().listen("next11btn", Event::Tap, {this, &CopyPage::next11btnplay});
    root().listen("prev11btn", Event::Tap, {this, &CopyPage::pre11btnhandler});
    root().listen("home11btn", Event::Tap, {this, &CopyPage::home11btnhandler});
}

}  // namespace fern::shell
