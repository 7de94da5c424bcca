/*
 * Puts scripts on the root's frames, which run the book as the playhead reaches them. Many of them
 * stop the root and wire the object that looks after the page; the splash's callback, the end of a
 * film or a tap in the gallery then moves the root with `turnTo`. The page objects are members
 * built on `*this`, so they live as long as the root.
 */
#include "root/root_timeline.h"

#include <memory>
#include <string>
#include <utility>

#include "root/book.h"
#include "root/gallery_track.h"
#include "timeline/stage.h"

namespace fern::root {
namespace {

constexpr int kSplashMilliseconds = 3000;
constexpr double kFieldOfView = 60.013217;

}  // namespace

RootTimeline::RootTimeline(const platform::Services& services)
    : images_(services.images),
      lifecycle_(*this, services),
      advertising_(services),
      menu_(*this),
      moreApps_(*this, services),
      playmates_(*this, services.sensor),
      gallery_(*this),
      copyPage_(*this),
      moleGame_(*this, shell::kMoleGame.name),
      trackAnimator_({galleryTrack()}) {
    attachFrameScripts();
    // The root sets the page's perspective once it stands on the stage. Every picture lies in the plane of the page,
    // which looks the same under any perspective, so the painter has no need of it today.
    on(timeline::Event::AddedToStage, {this, &RootTimeline::setPerspectiveProjection});
    // The gallery's rocking egg, whose instance keeps the bare name that it has always had on the page.
    trackAnimator_.setTargetScene(std::string(shell::kGallery.name));
    trackAnimator_.bind({this, "__id0_"});
}

void RootTimeline::attachFrameScripts() {
    using namespace shell;

    at(kStartUp, [this] { startUp(); });
    at(kAdvertisingStart, [this] { advertising_.start(); });
    at(kMenu, [this] {
        stop();
        advertising_.showBanner();
        advertising_.showInterstitialAd();
        menu_.wire();
    });
    at(kMoreApps, [this] {
        stop();
        advertising_.hideBanner();
        moreApps_.wire();
    });

    for (const Scene& scene :
         {kChapter1, kChapter2, kChapter3, kChapter4, kChapter5, kCatchGame, kCopy1, kCopy2, kMoleGame, kCinema}) {
        at(scene.first(), [this] { lifecycle_.listen(); });
    }

    // The story's pages play in, and rest on their last frame.
    for (const Scene& scene : {kChapter2, kChapter3, kChapter5, kCopy1}) at(scene.last(), [this] { stop(); });
    // A banner put up by the menu stays while chapter 1 plays in, and goes once the page rests.
    at(kChapter1.last(), [this] {
        stop();
        advertising_.hideBanner();
    });
    at(kChapter4.last(), [this] {
        stop();
        playmates_.wire();
    });
    at(kCopy2.last(), [this] {
        stop();
        copyPage_.wire();
    });

    // Film 1 silences nothing as it starts, but all five do as they end. The end script copies
    // `film`, since the loop's list is gone by the time that frame is reached.
    for (const Film& film : {kFilm2, kFilm3, kFilm4, kFilm5}) at(film.first, [this] { stage().mixer().stopAll(); });
    for (const Film& film : {kFilm1, kFilm2, kFilm3, kFilm4, kFilm5}) at(film.last, [this, film] { endFilm(film); });

    at(kGallery.first(), [this] {
        lifecycle_.listen();
        gallery_.wire();
    });
    // The tricks follow the loop and one another without a gap: `ankylmbt1` plays frames 1032 to
    // 1107, and 1108 already belongs to `trimbt1`. Without a script on its last frame, a trick
    // would run on into the next.
    at(Gallery::kLoopEnd, [this] { gallery_.idle(); });
    for (const Gallery::Trick& trick : Gallery::kTricks) at(trick.last, [this] { gallery_.idle(); });

    at(kCatchGame.last(), [this] { startCatchGame(); });
    at(kMoleGame.frame(games::kMoleStartFrame), [this] { moleGame_.showStartPage(); });
    for (const games::LevelRow& level : games::kLevels) {
        at(kMoleGame.frame(level.setUpFrame), [this, &level] { moleGame_.setUpLevel(level); });
    }
}

void RootTimeline::at(const shell::Place& place, Script script) {
    setScript(place.globalFrame, std::move(script));
}

void RootTimeline::setPerspectiveProjection() {
    stage().setPerspective({kFieldOfView, {timeline::kStageWidth / 2, timeline::kStageHeight / 2}});
}

// The root waits on this frame until the splash's callback, `keepGoing`, moves it on.
void RootTimeline::startUp() {
    lifecycle_.listen();
    stop();
    splash_ = std::make_shared<shell::Splash>(
        images_, std::string(kSplashImage), [this] { keepGoing(); }, kSplashMilliseconds,
        shell::Splash::SCALE_MODE_NONE);
    addChild(splash_);
}

void RootTimeline::keepGoing() {
    turnTo(*this, shell::kAfterSplash);
}

// Goes back to the first frame of the film's chapter, so the page plays in again before it rests.
void RootTimeline::endFilm(const shell::Film& film) {
    stage().mixer().stopAll();
    turnTo(*this, film.chapter.first());
}

void RootTimeline::startCatchGame() {
    stop();
    // The member holds a game even after the home button has taken it off the root; the next visit
    // lets go of it here.
    loader8_ = std::make_shared<games::Game>(stage());
    // Index 0 lays the game beneath the root's other children, so the page's controls stay on top.
    addChildAt(loader8_, 0);
}

}  // namespace fern::root
