#pragma once

#include <string_view>

namespace fern::chapters {

/// One frame of one character, who is known by its instance name on the page. Each chapter's frames.h names them: a
/// rest after how the character stands ("kProwling"), and the first frame of a segment after what it does ("kShowOff").
struct Moment {
    std::string_view who;
    int frame = 1;

    /// Where the segment begins that follows this rest.
    constexpr Moment next() const { return {who, frame + 1}; }
};

}  // namespace fern::chapters
