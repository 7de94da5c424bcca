/*
 * Follows the app from its launch to the menu and through being deactivated, activated and quit,
 * and checks what it asks of the advertising service. Most checks compare the whole list of
 * reported events in order, so an extra or repeated call fails as surely as a missing one. The
 * frame counts matter: the splash holds frame 1 for 90 frames, and the menu on frame 4 is reached
 * two frames later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/splash.h"
#include "support/reader.h"

namespace fern::tests {
namespace {

using driver::Ads;
using platform::Key;
using timeline::Rect;

TEST(StartUp, TheSplashShowsForThreeSecondsWithOrWithoutItsPicture) {
    for (const bool hasPicture : {true, false}) {
        Reader reader(hasPicture ? driver::Options{} : driver::Options{.contentFolder = "no-such-folder"});
        EXPECT_EQ(reader.stage().perspective().fieldOfView, 60.013217);
        EXPECT_EQ(reader.stage().perspective().centre, (timeline::Point{1024, 768}));

        reader.wait(40);
        // The splash's time goes on while the app is inactive: 40 + 49 frames leave it showing,
        // and the 90th ends it.
        reader.deactivate();
        reader.wait(49);
        EXPECT_EQ(reader.frame(), 1);
        EXPECT_EQ(reader.stage().root().children().back().get(), &reader.object("Splash"));
        // Without a picture the splash is still there and still takes its time, but it has no
        // bounds.
        EXPECT_EQ(reader.object("Splash").stageBounds().has_value(), hasPicture);

        reader.wait(1);
        EXPECT_EQ(reader.frame(), 2);
        EXPECT_EQ(reader.lookUp("Splash"), nullptr);
        reader.wait(2);
        EXPECT_EQ(reader.frame(), 4);
        reader.wait(200);
        EXPECT_EQ(reader.frame(), 4);
    }
}

TEST(StartUp, ASplashFitsItsImageByItsScaleMode) {
    struct SquareImage final : platform::Images {
        timeline::Picture square{.name = "square", .files = {}, .box = {0, 0, 512, 512}};
        // Gives out a pointer to its own member, so this object has to outlive the splashes that
        // show it.
        const timeline::Picture* load(const std::string& /*path*/) override { return &square; }
    };
    // On a stage of 2048 by 1536, "none" centres the 512 square: (2048 - 512) / 2 is 768. Here
    // "zoom" takes the smaller factor, 3, and shows the whole image, while "letterbox" takes the
    // larger, 4, and lets 256 fall outside at the top and bottom. An unknown mode leaves the image
    // unscaled in the corner.
    const std::vector<std::pair<std::string, Rect>> cases{
        {"none", {768, 512, 512, 512}},  {"zoom", {256, 0, 1536, 1536}}, {"letterbox", {0, -256, 2048, 2048}},
        {"stretch", {0, 0, 2048, 1536}}, {"sideways", {0, 0, 512, 512}},
    };
    SquareImage images;
    Reader reader(Page::Menu);
    for (const auto& [mode, shown] : cases) {
        int calls = 0;
        const auto splash = std::make_shared<shell::Splash>(
            images, "square", [&calls] { ++calls; }, 100, mode);
        reader.stage().root().addChild(splash);
        reader.wait(1);
        EXPECT_EQ(splash->stageBounds(), shown) << mode;
        reader.wait(10);
        // The splash calls back once and takes itself off the stage. The test's own pointer keeps
        // it alive to be asked.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(splash->parent(), nullptr);
    }
}

// Needs a reader whose sound is not muted. Deactivating silences only the root volume and leaves
// the reader's own setting alone. The other key must report nothing, and the exact list at the end
// shows that each report acted once.
void expectLifecycle(Reader& reader) {
    const timeline::Mixer& mixer = reader.stage().mixer();
    reader.events();
    reader.deactivate();
    EXPECT_EQ(mixer.rootVolume(), 0);
    EXPECT_EQ(mixer.volume(), 1);
    reader.activate();
    EXPECT_EQ(mixer.rootVolume(), 1);
    reader.key(Key::Other);
    reader.key(Key::Back);
    EXPECT_EQ(reader.events(), (Events{{"idle", "normal"}, {"idle", "keep-awake"}, {"quit"}}));
}

TEST(Lifecycle, EachReportActsOnceHoweverManyScenesHaveShown) {
    Reader atLaunch;
    expectLifecycle(atLaunch);
    // Starting far into the book would reveal listeners added again by each scene, as they would
    // repeat the events.
    Reader farOn(Page::Chapter5);
    expectLifecycle(farOn);
}

TEST(Advertising, TheMenuWorksHoweverTheServiceBehaves) {
    const platform::Settings settings = platform::buildSettings();
    const driver::Event initialise{"ads", "initialise", settings.bannerUnit};
    const Events wholeStart{initialise, {"ads", "child-directed", "true"}, {"ads", "banner", "centre", "bottom"}};
    const std::string refused = "Can't load right now- did you wait for the old interstitial to finish?";
    struct Case {
        Ads ads;
        Events start;
        std::string lastLine;
    };
    // A service that fails is asked nothing after its initialisation, and an unsupported one is
    // not even initialised. The menu's own calls below are the same in all four cases, and only
    // the last debug line differs.
    const std::vector<Case> cases{
        {Ads::Working, wholeStart, "Waiting for interstitial to auto-show."},
        {Ads::Refusing, wholeStart, refused},
        {Ads::Unsupported, {}, refused},
        {Ads::Failing, {initialise}, refused},
    };
    for (const Case& test : cases) {
        Reader reader({.ads = test.ads});
        // One frame before the menu, so the calls of the start are read apart from those of the
        // menu.
        reader.wait(91);
        EXPECT_EQ(reader.events("ads"), test.start);

        const Events atMenu{{"ads", "banner-visible", "true"},
                            {"debug", "Loading interstitial.."},
                            {"ads", "interstitial", settings.interstitialUnit},
                            {"debug", test.lastLine}};
        // Reading takes all the events, and the sounds are dropped because the buttons' own would
        // otherwise stand among them.
        const auto unheard = [&reader] {
            Events events = reader.events();
            std::erase_if(events, [](const driver::Event& event) { return event[0] == "sound"; });
            return events;
        };
        reader.wait(1);
        EXPECT_EQ(unheard(), atMenu);
        reader.leaveBy("newappbt");
        EXPECT_EQ(unheard(), (Events{{"ads", "banner-visible", "false"}}));
        reader.leaveBy("back_ic3");
        // Coming back to the menu shows the banner and asks for a full-screen ad again, just as on
        // the first visit.
        EXPECT_EQ(unheard(), atMenu);
    }
}

TEST(Advertising, OfTheStorysPagesOnlyChapter1HidesTheBannerAsItComesToRest) {
    Reader reader(Page::Copy1, {.ads = Ads::Working});
    // The way leads through the second copy page and chapters 3 and 2 to chapter 1. The 50 frames
    // let each page come to rest before it is left, so a page that touched the banner at rest
    // would show in the empty list below.
    for (const char* control : {"nextbt1_1_921", "next11btn", "prevbt3_523", "prevbt2_439"}) {
        reader.wait(50);
        reader.leaveBy(control);
    }
    reader.wait(38);
    EXPECT_EQ(reader.events("ads"), Events{});
    // The 39th frame is the one on which chapter 1 rests, and the banner goes then and not before.
    reader.wait(1);
    EXPECT_EQ(reader.events("ads"), (Events{{"ads", "banner-visible", "false"}}));
}

TEST(Advertising, ItsReportsOnlyReachTheDebugOutputAndOnlyAfterAWholeStart) {
    using Network = platform::Advertising;
    const Events lines{{"debug", "ERROR receiving ad, reason: 'no fill'"},
                       {"debug", "Received ad:true:320x50"},
                       {"debug", "Screen Presented."},
                       {"debug", "Screen Dismissed."},
                       {"debug", "Leave Application."}};
    for (const Ads ads : {Ads::Working, Ads::Unsupported, Ads::Failing}) {
        Reader reader(Page::Menu, {.ads = ads});
        const auto& listeners = reader.services().advertising.listeners;
        listeners.tell(&Network::Listener::adFailed, std::string("no fill"));
        listeners.tell(&Network::Listener::adArrived, Network::Ad{true, 320, 50});
        listeners.tell(&Network::Listener::fullScreenOpened);
        listeners.tell(&Network::Listener::fullScreenClosed);
        listeners.tell(&Network::Listener::leftThroughAd);
        // After an unsupported or a failed start nobody listens, so the same five reports leave no
        // trace.
        EXPECT_EQ(reader.events(), ads == Ads::Working ? lines : Events{});
    }
}

}  // namespace
}  // namespace fern::tests
