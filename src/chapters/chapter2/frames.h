#pragma once

#include <string_view>

#include "chapters/moment.h"

/// Crack! Three taps hatch an egg, and when all three are hatched Mother greets her babies.
namespace fern::chapters::chapter2 {

namespace mother {
constexpr std::string_view kName = "tvmom1bt1";
constexpr Moment kWaiting{kName, 44};
constexpr Moment kHum{kName, 45};
constexpr int kHumEnd = 110;
constexpr Moment kTrumpet{kName, 111};
constexpr int kTrumpetEnd = 173;
constexpr Moment kSneeze{kName, 174};
constexpr int kSneezeEnd = 212;
constexpr Moment kGreet{kName, 213};
}  // namespace mother

namespace first_egg {
constexpr std::string_view kName = "egg1bt1";
constexpr Moment kWhole{kName, 1};
constexpr Moment kCracked{kName, 15};
constexpr Moment kPeeping{kName, 26};
constexpr Moment kHatched{kName, 38};
constexpr int kTrickEnd = 80;
constexpr Moment kToddle{kName, 81};
constexpr int kToddleEnd = 302;
}  // namespace first_egg

namespace second_egg {
constexpr std::string_view kName = "egg2bt1";
constexpr Moment kWhole{kName, 1};
constexpr Moment kCracked{kName, 14};
constexpr Moment kPeeping{kName, 25};
constexpr Moment kHatched{kName, 36};
constexpr int kTrickEnd = 70;
constexpr Moment kToddle{kName, 71};
constexpr int kToddleEnd = 265;
}  // namespace second_egg

namespace third_egg {
constexpr std::string_view kName = "egg3bt1";
constexpr Moment kWhole{kName, 1};
constexpr Moment kCracked{kName, 15};
constexpr Moment kPeeping{kName, 25};
constexpr Moment kHatched{kName, 46};
constexpr int kTrickEnd = 89;
constexpr Moment kToddle{kName, 90};
constexpr int kToddleEnd = 282;
}  // namespace third_egg

/// The neighbours have no class: they loop, and a hatching cuts in.
namespace first_neighbour {
constexpr std::string_view kName = "tvneigh1bt1";
constexpr Moment kNod{kName, 2};
constexpr Moment kLaugh{kName, 95};
}  // namespace first_neighbour

namespace second_neighbour {
constexpr std::string_view kName = "tvneigh2bt1";
constexpr Moment kNod{kName, 2};
constexpr Moment kLaugh{kName, 112};
}  // namespace second_neighbour

namespace shaking_tree {
constexpr std::string_view kName = "tree1bt";
constexpr Moment kStill{kName, 1};
constexpr Moment kShake{kName, 2};
}  // namespace shaking_tree

namespace cone_tree {
constexpr std::string_view kName = "tree2bt";
constexpr Moment kStill{kName, 1};
constexpr Moment kDropCone{kName, 2};
}  // namespace cone_tree

namespace blossom_tree {
constexpr std::string_view kName = "tree4bt";
constexpr Moment kStill{kName, 1};
constexpr Moment kBlossom{kName, 2};
}  // namespace blossom_tree

namespace beetle_tree {
constexpr std::string_view kName = "tree5bt";
constexpr Moment kStill{kName, 1};
constexpr Moment kLetOutBeetle{kName, 2};
}  // namespace beetle_tree

}  // namespace fern::chapters::chapter2
