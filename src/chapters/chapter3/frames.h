/*
 * Holds the clip names and frame numbers by which the characters of this chapter send and test one
 * another. A Moment joins a name to the frame where a stretch begins, and a plain number marks the
 * frame where one ends. Stretches lie back to back, so an end set one too high would already show
 * the next stretch.
 */
#pragma once

#include <string_view>

#include "chapters/moment.h"

/// A New Friend. There is no finale: everyone comes back to where they began.
namespace fern::chapters::chapter3 {

namespace pip {
constexpr std::string_view kName = "vupibt1";
constexpr Moment kPeeking{kName, 1};
constexpr Moment kMeetTheHerd{kName, 2};
constexpr int kMeetTheHerdEnd = 318;
// Starts right behind the herd scene's last frame, 318, from which Pip is sent back to peeking.
// Cap's handler sends this moment, not Pip's own.
constexpr Moment kSlide{kName, 319};
}  // namespace pip

namespace cap {
constexpr std::string_view kName = "tvcapbt1";
// Cap and Mother idle at frame 2, while the others wait at frame 1, so tests must use kIdle and
// not assume the first frame.
constexpr Moment kIdle{kName, 2};
constexpr Moment kChuckle{kName, 3};
constexpr int kChuckleEnd = 108;
constexpr Moment kLowerTail{kName, 109};
constexpr int kLowerTailEnd = 245;
constexpr Moment kMeetPip{kName, 246};
constexpr int kMeetPipEnd = 513;
}  // namespace cap

namespace mother {
constexpr std::string_view kName = "tvmombt2";
constexpr Moment kIdle{kName, 2};
constexpr Moment kPickBerries{kName, 3};
constexpr int kPickBerriesEnd = 99;
constexpr Moment kMeetPip{kName, 100};
constexpr int kMeetPipEnd = 369;
constexpr Moment kCheer{kName, 370};
constexpr int kCheerEnd = 488;
}  // namespace mother

namespace first_baby {
constexpr std::string_view kName = "tvbabybt1";
constexpr Moment kIdle{kName, 1};
constexpr Moment kSomersault{kName, 2};
}  // namespace first_baby

namespace second_baby {
constexpr std::string_view kName = "tvbabybt3";
constexpr Moment kIdle{kName, 1};
constexpr Moment kCopyCap{kName, 2};
}  // namespace second_baby

namespace first_neighbour {
constexpr std::string_view kName = "tvneighbt1";
constexpr Moment kIdle{kName, 1};
constexpr Moment kSneeze{kName, 2};
// The sneeze plays frames 2 to 57 and then goes back to 1, because 58 already belongs to the
// meeting with Pip.
constexpr int kSneezeEnd = 57;
constexpr Moment kMeetPip{kName, 58};
}  // namespace first_neighbour

namespace second_neighbour {
constexpr std::string_view kName = "tvneighbt2";
constexpr Moment kIdle{kName, 1};
constexpr Moment kScratch{kName, 2};
constexpr int kScratchEnd = 60;
constexpr Moment kMeetPip{kName, 61};
}  // namespace second_neighbour

namespace third_neighbour {
constexpr std::string_view kName = "tvneighbt3";
constexpr Moment kIdle{kName, 1};
constexpr Moment kBurp{kName, 2};
constexpr int kBurpEnd = 59;
constexpr Moment kMeetPip{kName, 60};
}  // namespace third_neighbour

}  // namespace fern::chapters::chapter3
