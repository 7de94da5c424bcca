#pragma once

#include <functional>

#include "timeline/clip.h"

namespace fern::shell {

/// Whose clips a control halts just before it turns the page: those of one chapter's page, or of its film.
struct ResetList {
    /// From 1, or 0 for a page that has no list.
    int chapter = 0;
    bool film = false;
};

constexpr ResetList kNoReset;

constexpr ResetList pageOf(int chapter) {
    return {chapter, false};
}

constexpr ResetList filmOf(int chapter) {
    return {chapter, true};
}

/// Applies a list to the root. The chapters know their cast, and the root hands this over.
using Reset = std::function<void(const timeline::Clip& root, ResetList list)>;

}  // namespace fern::shell
