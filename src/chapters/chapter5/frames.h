#pragma once

#include <string_view>

#include "chapters/moment.h"

/// The Big One. Three friends line up to guard the herd, the big one comes, and Pip pulls the thorn from his foot.
namespace fern::chapters::chapter5 {

namespace cap {
constexpr std::string_view kName = "tvcapbt3";
constexpr Moment kIdle{kName, 271};
constexpr Moment kAdmireTriceratops{kName, 272};
constexpr int kAdmireTriceratopsEnd = 459;
constexpr Moment kAdmireAnkylosaur{kName, 460};
constexpr int kAdmireAnkylosaurEnd = 654;
constexpr Moment kAdmireBrontosaur{kName, 655};
constexpr int kAdmireBrontosaurEnd = 833;
constexpr Moment kListen{kName, 834};
constexpr int kListenEnd = 917;
constexpr Moment kFinale{kName, 918};
}  // namespace cap

namespace triceratops {
constexpr std::string_view kName = "tribt2";
constexpr Moment kArrived{kName, 166};
constexpr Moment kShoveBoulder{kName, 167};
constexpr Moment kInLine{kName, 358};
constexpr Moment kFinale{kName, 359};
}  // namespace triceratops

namespace ankylosaur {
constexpr std::string_view kName = "ankylbt2";
constexpr Moment kArrived{kName, 139};
constexpr Moment kCrackLog{kName, 140};
constexpr Moment kInLine{kName, 327};
constexpr Moment kFinale{kName, 328};
}  // namespace ankylosaur

namespace brontosaur {
constexpr std::string_view kName = "bronbt1";
constexpr Moment kArrived{kName, 113};
constexpr Moment kLookOut{kName, 114};
constexpr Moment kInLine{kName, 265};
constexpr Moment kFinale{kName, 266};
}  // namespace brontosaur

namespace pip {
constexpr std::string_view kName = "vupibt3";
constexpr Moment kArrived{kName, 253};
constexpr Moment kFinale{kName, 254};
}  // namespace pip

/// His entrance begins on the very frame on which he waits.
namespace big_one {
constexpr std::string_view kName = "bigterribt2";
constexpr Moment kOffStage{kName, 1};
constexpr Moment kLimpIn{kName, 1};
constexpr Moment kHowling{kName, 71};
constexpr Moment kFinale{kName, 72};
}  // namespace big_one

/// The first two tufts never rest, and it is their child that answers a tap, on frames of its own.
namespace swaying_tuft {
constexpr int kLoopStart = 1;
constexpr int kChildAnswer = 2;
}  // namespace swaying_tuft

namespace third_tuft {
constexpr std::string_view kName = "grassbt3";
constexpr Moment kStill{kName, 1};
constexpr Moment kFirefly{kName, 2};
}  // namespace third_tuft

}  // namespace fern::chapters::chapter5
