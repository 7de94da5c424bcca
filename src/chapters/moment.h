#pragma once

#include <array>
#include <string_view>

namespace fern::chapters {

/// One frame of one character, who is known by its instance name on the page. Its clip names them, and the build writes
/// them into its chapter's moments.h: a rest after how the character stands ("kProwling"), the first frame of a segment
/// after what it does ("kShowOff").
struct Moment {
    std::string_view who;
    int frame = 1;

    /// Where the segment begins that follows this rest.
    constexpr Moment next() const { return {who, frame + 1}; }
};

/// A frame on which a character stops, with the children that take taps there, in the order in which its clip lists
/// them.
struct Rest : Moment {
    std::array<std::string_view, 2> buttons = {};
};

}  // namespace fern::chapters
