#pragma once

#include "timeline/clip.h"

namespace fern::shell {

/// Whose clips a control halts just before it turns the page. The lists need not be complete, and are not: the next
/// visit makes every clip anew.
struct ResetList {
    /// From 1, or 0 for a page that has no list.
    int chapter = 0;
    /// A film has the chapter's cast, but not its music or its trees.
    bool film = false;

    void apply(const timeline::Clip& root) const;
};

constexpr ResetList kNoReset;

constexpr ResetList pageOf(int chapter) {
    return {chapter, false};
}

constexpr ResetList filmOf(int chapter) {
    return {chapter, true};
}

}  // namespace fern::shell
