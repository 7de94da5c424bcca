#pragma once

#include <memory>

#include "games/game.h"
#include "games/mole_game.h"
#include "platform/services.h"
#include "shell/advertising.h"
#include "shell/copy_page.h"
#include "shell/gallery.h"
#include "shell/lifecycle.h"
#include "shell/menu.h"
#include "shell/more_apps.h"
#include "shell/places.h"
#include "shell/playmates.h"
#include "shell/splash.h"
#include "timeline/clip.h"
#include "timeline/track_animator.h"

namespace fern::root {

/// The outermost clip, on whose frames all the pages lie. It knows what happens on which frame, and leaves the rest
/// to one small object for each page. The last frame of every scene stops it or sends it away, so it never plays from
/// one scene into the next.
class RootTimeline final : public timeline::Clip {
public:
    /// The services must outlive it.
    explicit RootTimeline(const platform::Services& services);

private:
    void attachFrameScripts();
    void at(const shell::Place& place, Script script);

    void setPerspectiveProjection();
    void startUp();
    void keepGoing();
    void endFilm(const shell::Film& film);
    void startCatchGame();

    platform::Images& images_;
    shell::Lifecycle lifecycle_;
    shell::Advertising advertising_;
    shell::Menu menu_;
    shell::MoreApps moreApps_;
    shell::Playmates playmates_;
    shell::Gallery gallery_;
    shell::CopyPage copyPage_;
    games::MoleGame moleGame_;
    /// Kept once it has gone, empty and off the stage.
    std::shared_ptr<shell::Splash> splash_;
    std::shared_ptr<games::Game> loader8_;
    timeline::TrackAnimator trackAnimator_;
};

}  // namespace fern::root
