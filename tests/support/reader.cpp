/*
 * Walks through the real book by tapping its controls, frame by frame. A trip to a page recurses
 * back to the menu, then taps its way forward as the calls return. The frames in between go
 * through wait, which checks the tunes, and what the book recorded is drained by events, which
 * turns reports of missing content into test failures.
 */
#include "support/reader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/pack.h"

namespace fern::tests {
namespace {

constexpr int kFramesToMenu = 92;
constexpr int kPlayingIn = 39;
constexpr int kLongestPress = 10;

struct LastStep {
    Page from;
    const char* control;
};

// Each page knows just the step before it: Film2 comes from Chapter2, that from Chapter1, and that
// from the menu, so three taps lead there.
LastStep lastStepTo(Page page) {
    switch (page) {
        case Page::MoreApps: return {Page::Menu, "newappbt"};
        case Page::Chapter1: return {Page::Menu, "ui2bt"};
        case Page::Chapter2: return {Page::Chapter1, "nextbt1_229"};
        case Page::Chapter3: return {Page::Chapter2, "nextbt2_438"};
        case Page::Chapter4: return {Page::Chapter3, "nextbt3_524"};
        case Page::Chapter5: return {Page::Chapter4, "nextbt4_634"};
        case Page::Copy1: return {Page::Menu, "ui1bt"};
        case Page::Copy2: return {Page::Copy1, "nextbt1_1_921"};
        case Page::Gallery: return {Page::Menu, "ui4bt"};
        case Page::Bubbles: return {Page::Menu, "ui3bt"};
        case Page::Worms: return {Page::Menu, "ui5bt"};
        case Page::Film1: return {Page::Chapter1, "autobt_240"};
        case Page::Film2: return {Page::Chapter2, "autobt2_441"};
        case Page::Film3: return {Page::Chapter3, "autobt3_525"};
        case Page::Film4: return {Page::Chapter4, "autobt4_636"};
        case Page::Film5: return {Page::Chapter5, "autobt5_753"};
        case Page::Menu: break;
    }
    throw std::logic_error("the menu comes by itself");
}

bool tellsOfSomethingMissing(const driver::Event& event) {
    return event[0] == "debug" &&
           (event[1].find(" has no ") != std::string::npos || event[1].starts_with("there is no "));
}

}  // namespace

const timeline::Library& realLibrary() {
    static const timeline::Library library = content::readLibrary(platform::sdl::contentFolder());
    return library;
}

Reader::Reader(Page page, const driver::Options& options) : Reader(options) {
    wait(kFramesToMenu);
    goTo(page);
    events();
}

Reader::~Reader() {
    // Reports that no test asked for still count as failures.
    events();
}

void Reader::wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        tick();
        // A failure returns from wait at once, so the remaining frames are not played.
        ASSERT_LE(tunes().size(), 1U) << "on frame " << frame();
    }
}

void Reader::goTo(Page page) {
    if (page == Page::Menu) return;
    const LastStep step = lastStepTo(page);
    goTo(step.from);
    if (step.from != Page::Menu) wait(kPlayingIn);
    leaveBy(step.control);
}

int Reader::leaveBy(std::string_view control) {
    // The reference turns false once the control is gone, which stands for the page having been
    // left.
    const timeline::Ref<timeline::DisplayObject> tapped = &object(control);
    tap(control);
    int frames = 0;
    for (; tapped && frames < kLongestPress; ++frames) wait(1);
    EXPECT_FALSE(tapped) << control << " did not turn the page";
    return frames;
}

Events Reader::events(std::string_view kind) {
    Events all = takeEvents();
    for (const driver::Event& event : all) {
        if (tellsOfSomethingMissing(event)) ADD_FAILURE() << event[1];
    }
    // Filtering comes after the check, and events of other kinds are lost, not kept for a later
    // call.
    if (!kind.empty()) std::erase_if(all, [kind](const driver::Event& event) { return event[0] != kind; });
    return all;
}

}  // namespace fern::tests
