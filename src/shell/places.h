#pragma once

#include <string_view>

#include "timeline/clip.h"

namespace fern::shell {

/// A frame of the root, counted both ways: a jump names it within its scene, and a script hangs on its global frame.
struct Place {
    std::string_view scene;
    int sceneFrame = 1;
    int globalFrame = 1;
    /// Whether a jump that lands here leaves the root standing.
    bool still = false;

    constexpr Place standingStill() const { return {scene, sceneFrame, globalFrame, true}; }
};

inline void turnTo(timeline::Clip& root, const Place& place) {
    if (place.still) {
        root.stopAt(place.sceneFrame, place.scene);
    } else {
        root.playFrom(place.sceneFrame, place.scene);
    }
}

struct Scene {
    std::string_view name;
    int length = 1;
    int framesBefore = 0;

    constexpr Place frame(int sceneFrame) const { return {name, sceneFrame, framesBefore + sceneFrame}; }
    constexpr Place first() const { return frame(1); }
    constexpr Place last() const { return frame(length); }
    constexpr Scene followedBy(std::string_view next, int nextLength) const {
        return {next, nextLength, framesBefore + length};
    }
};

// The scenes lie on the timeline in this order, which is not that of their names. assets/root.yaml fills them.
inline constexpr Scene kOpening{"Scene 1", 5};
inline constexpr Scene kChapter1 = kOpening.followedBy("Scene 2", 40);
inline constexpr Scene kChapter2 = kChapter1.followedBy("Scene 3", 40);
inline constexpr Scene kChapter3 = kChapter2.followedBy("Scene 4", 40);
inline constexpr Scene kChapter4 = kChapter3.followedBy("Scene 5", 40);
inline constexpr Scene kChapter5 = kChapter4.followedBy("Scene 6", 40);
inline constexpr Scene kGallery = kChapter5.followedBy("Scene 7", 1465);
inline constexpr Scene kCatchGame = kGallery.followedBy("Scene 8", 40);
inline constexpr Scene kCopy1 = kCatchGame.followedBy("Scene 10", 40);
inline constexpr Scene kCopy2 = kCopy1.followedBy("Scene 11", 40);
inline constexpr Scene kMoleGame = kCopy2.followedBy("Scene 12", 143);
inline constexpr Scene kCinema = kMoleGame.followedBy("Scene 9", 4006);

inline constexpr Place kStartUp = kOpening.frame(1);
inline constexpr Place kAfterSplash = kOpening.frame(2);
inline constexpr Place kAdvertisingStart = kOpening.frame(3);
inline constexpr Place kMenu = kOpening.frame(4).standingStill();
inline constexpr Place kMoreApps = kOpening.frame(5).standingStill();

/// A chapter played by itself. However it ends, the chapter's page follows.
struct Film {
    Place first;
    Place last;
    Scene chapter;
};

inline constexpr Film kFilm1{kCinema.frame(1), kCinema.frame(980), kChapter1};
inline constexpr Film kFilm2{kCinema.frame(981), kCinema.frame(1539), kChapter2};
inline constexpr Film kFilm3{kCinema.frame(1540), kCinema.frame(2130), kChapter3};
inline constexpr Film kFilm4{kCinema.frame(2131), kCinema.frame(2794), kChapter4};
inline constexpr Film kFilm5{kCinema.frame(2795), kCinema.frame(4006), kChapter5};

}  // namespace fern::shell
