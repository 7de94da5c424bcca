#include "shell/more_apps.h"

#include <array>

#include "timeline/stage.h"

namespace fern::shell {

using timeline::Event;

namespace {

/// The children of the list, in the order of the settings' other apps.
constexpr std::array kEntries{"vupi2", "pilk", "vupi3", "vupi4"};
static_assert(kEntries.size() == std::tuple_size_v<decltype(platform::Settings::otherApps)>);

constexpr double kWindowTop = 30;
constexpr double kWindowBottom = 1100;
/// The list follows the finger, so a scroll ends on the entry where it began. A press that goes farther than this is a
/// scroll, and must not throw the child out to the store.
constexpr double kTapTravel = 24;

}  // namespace

MoreApps::MoreApps(timeline::Clip& root, const platform::Services& services)
    : Page(root), links_(services.links), settings_(services.settings) {}

void MoreApps::wire() {
    root().listen("back_ic3", Event::Tap, {this, &MoreApps::back_ic3handler});

    list_ = root().expectChild("list_mc");
    if (!list_) return;
    Flicking2& scroller = flick3_.emplace(*list_, kWindowTop, kWindowBottom);
    if (timeline::Clip* bar = root().expectChild("scrollbar")) scroller.addScroll(*bar);
    for (std::size_t entry = 0; entry < kEntries.size(); ++entry) {
        list_->listen(kEntries[entry], Event::Tap, entryHandler(entry));
    }
}

void MoreApps::back_ic3handler() {
    root().unlisten("back_ic3", Event::Tap, {this, &MoreApps::back_ic3handler});
    play("back_ic3");
}

timeline::Handler MoreApps::entryHandler(std::size_t entry) {
    return {this, kEntries[entry], [this, entry] { handlercon2(entry); }};
}

void MoreApps::handlercon2(std::size_t entry) {
    if (root().stage().pointer().travel() > kTapTravel) return;
    list_->unlisten(kEntries[entry], Event::Tap, entryHandler(entry));
    links_.open("https://" + settings_.storeHost + "/store/apps/details?id=" + settings_.otherApps[entry]);
}

}  // namespace fern::shell
