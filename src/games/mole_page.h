#pragma once

#include <memory>
#include <vector>

#include "timeline/clip.h"

namespace fern::games {

/// What the mole game's levels share, and what outlasts a run of one: the panels on the root, which are still sliding
/// away when the next run begins, and the way home.
class MolePage {
public:
    explicit MolePage(timeline::Clip& root) : root_(root) {}

    timeline::Clip& root() const { return root_; }

    void showPanel(const std::shared_ptr<timeline::Clip>& panel);
    /// Removes the panel when it gets there.
    void slideAway(timeline::Clip& panel, timeline::Point to);
    void removePanels();

    /// A counted press: stars burst from the worm's hole and Pip cheers. The hole itself plays on as the rules say.
    void celebrate(timeline::Clip& hole);

    /// Plays the button's press, at whose end it takes the root to the menu.
    void leaveBy(timeline::Clip& homeButton);
    /// From the tap on a home button for as long as that button is there to act.
    bool leaving() const { return static_cast<bool>(homeButton_); }

private:
    timeline::Clip& root_;
    std::vector<timeline::Ref<timeline::Clip>> panels_;
    timeline::Ref<timeline::Clip> homeButton_;
};

}  // namespace fern::games
