#pragma once

#include <string_view>

#include "chapters/moment.h"

/// The Raptors. Two friends see off a raptor each, and then Pip shares the berries with everyone.
namespace fern::chapters::chapter4 {

namespace pip {
constexpr std::string_view kName = "vupibt2";
constexpr Moment kHoping{kName, 138};
constexpr Moment kHide{kName, 139};
constexpr int kHideEnd = 227;
constexpr Moment kShare{kName, 228};
}  // namespace pip

namespace first_raptor {
constexpr std::string_view kName = "rapbt1";
constexpr Moment kProwling{kName, 91};
constexpr Moment kShowOff{kName, 92};
constexpr int kShowOffEnd = 218;
constexpr Moment kGetBonked{kName, 219};
constexpr Moment kDizzy{kName, 342};
constexpr Moment kParade{kName, 343};
}  // namespace first_raptor

namespace second_raptor {
constexpr std::string_view kName = "rapbt2";
constexpr Moment kProwling{kName, 91};
constexpr Moment kShowOff{kName, 92};
constexpr int kShowOffEnd = 203;
constexpr Moment kLeapBack{kName, 204};
constexpr Moment kMuddy{kName, 269};
constexpr Moment kParade{kName, 270};
}  // namespace second_raptor

namespace ankylosaur {
constexpr std::string_view kName = "ankylbt1";
constexpr Moment kWatching{kName, 14};
constexpr Moment kThump{kName, 15};
constexpr Moment kProud{kName, 223};
constexpr Moment kParade{kName, 224};
}  // namespace ankylosaur

/// Its parade begins on the very frame on which it rests.
namespace triceratops {
constexpr std::string_view kName = "tribt1";
constexpr Moment kWatching{kName, 14};
constexpr Moment kCharge{kName, 15};
constexpr Moment kProud{kName, 233};
constexpr Moment kParade{kName, 233};
}  // namespace triceratops

}  // namespace fern::chapters::chapter4
