/*
 * Wires the page's buttons: some open a panel, the others cut the root to a trick.
 */
#include "shell/gallery.h"

namespace fern::shell {

using timeline::Event;

void Gallery::wire() {
    // The handlers keep references to rows of static tables, which outlast them.
    for (const auto& panel : mc_피아노_819::kPanels) {
        root().listen(panel.openButton, Event::Tap, {this, panel.openButton, [this, &panel] { handler1(panel); }});
    }
    for (const Trick& trick : kTricks) {
        root().listen(trick.button, Event::Tap, {this, trick.button, [this, &trick] { tvmbt1play(trick); }});
    }
}

void Gallery::handler1(const mc_피아노_819::Panel& panel) {
    if (timeline::Clip* panels = root().expectChild("piano_s")) panels->playFrom(panel.opening);
}

}  // namespace fern::shell
