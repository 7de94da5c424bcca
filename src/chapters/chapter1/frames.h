/*
 * Names the moments of chapter 1's clips, each a clip's name with one of its frames, so that a
 * handler can ask where another clip stands and send it on. Wherever a rest has an action that
 * follows it, the action begins on the very next frame: Mother broods at 2 and shoos from 3.
 * Moving a rest therefore means moving its action as well.
 */
#pragma once

#include <string_view>

#include "chapters/moment.h"

/// Mother's Eggs. There is no finale: Ovi takes the eggs and brings them back for as long as the child likes.
namespace fern::chapters::chapter1 {

namespace mother {
constexpr std::string_view kName = "tvmom1bt";
constexpr Moment kBrooding{kName, 2};
constexpr Moment kShoo{kName, 3};
// The tap handler for this rest is the same as for brooding, so another tap starts the shoo at 3
// again, unless Ovi is at the nest.
constexpr Moment kWatchful{kName, 38};
constexpr Moment kWanderOff{kName, 39};
constexpr Moment kMunching{kName, 193};
constexpr Moment kHurryBack{kName, 194};
// A bare frame, not a Moment, as it is only the point from which Mother's clip returns to brooding
// at 2.
constexpr int kHurryBackEnd = 365;
}  // namespace mother

namespace ovi {
constexpr std::string_view kName = "ovibt1";
constexpr Moment kPeeking{kName, 11};
constexpr Moment kTiptoe{kName, 12};
// The theft hangs on this rest: only while Ovi stands here does a tap on Mother send her off.
constexpr Moment kAtTheNest{kName, 41};
constexpr Moment kTakeEggs{kName, 42};
constexpr Moment kProud{kName, 195};
constexpr Moment kLetGo{kName, 196};
}  // namespace ovi

namespace rham {
constexpr std::string_view kName = "rhambt1";
constexpr Moment kOnTheBranch{kName, 86};
constexpr Moment kSwoop{kName, 87};
constexpr Moment kOnTheRim{kName, 190};
constexpr Moment kFleeToRock{kName, 191};
constexpr Moment kOnTheRock{kName, 228};
constexpr Moment kBuzzOvi{kName, 229};
constexpr Moment kByTheNest{kName, 488};
constexpr Moment kFleeToTreetop{kName, 489};
constexpr Moment kOnTheTreetop{kName, 519};
constexpr Moment kFlyOff{kName, 520};
}  // namespace rham

/// The skink that chases it is part of the same clip.
namespace dragonfly {
constexpr std::string_view kName = "dragonfbt1";
constexpr Moment kHovering{kName, 41};
constexpr Moment kLoop{kName, 42};
constexpr Moment kSkinkByTheNest{kName, 126};
constexpr Moment kScoot{kName, 127};
}  // namespace dragonfly

namespace first_egg {
constexpr std::string_view kName = "eggbt1";
constexpr Moment kUntouched{kName, 1};
constexpr Moment kWobble{kName, 2};
constexpr Moment kWobbled{kName, 34};
constexpr Moment kRollAway{kName, 35};
constexpr Moment kOnTheBank{kName, 189};
constexpr Moment kRollHome{kName, 190};
constexpr Moment kHome{kName, 271};
}  // namespace first_egg

namespace second_egg {
// The course is the first egg's, but on slightly different frames: it rests on the bank at 188,
// not 189, and is home at 269, not 271.
constexpr std::string_view kName = "eggbt2";
constexpr Moment kUntouched{kName, 1};
constexpr Moment kWobble{kName, 2};
constexpr Moment kWobbled{kName, 33};
constexpr Moment kRollAway{kName, 34};
constexpr Moment kOnTheBank{kName, 188};
constexpr Moment kRollHome{kName, 189};
constexpr Moment kHome{kName, 269};
}  // namespace second_egg

namespace third_egg {
constexpr std::string_view kName = "eggbt3";
constexpr Moment kStill{kName, 1};
constexpr Moment kHop{kName, 2};
}  // namespace third_egg

namespace blue_egg {
constexpr std::string_view kName = "eggbt4";
constexpr Moment kStill{kName, 1};
constexpr Moment kKnock{kName, 2};
}  // namespace blue_egg

namespace first_branch {
constexpr std::string_view kName = "treebracbt1";
constexpr Moment kStill{kName, 1};
constexpr Moment kSpring{kName, 2};
}  // namespace first_branch

namespace second_branch {
// Both branches use frames 1 and 2, so only the name tells their moments apart.
constexpr std::string_view kName = "treebracbt3";
constexpr Moment kStill{kName, 1};
constexpr Moment kSpring{kName, 2};
}  // namespace second_branch

}  // namespace fern::chapters::chapter1
