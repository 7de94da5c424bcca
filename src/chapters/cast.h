#pragma once

#include <array>
#include <span>

#include "chapters/chapter1/cast.h"
#include "chapters/chapter2/cast.h"
#include "chapters/chapter3/cast.h"
#include "chapters/chapter4/cast.h"
#include "chapters/chapter5/cast.h"
#include "timeline/stage.h"

namespace fern::chapters {

inline constexpr int kChapters = 5;

/// The classes of all five chapters' scripted clips, each from its role in the cast.
timeline::ClipClasses cast();

/// Chapter 1 to 5's cast, or none.
constexpr std::span<const Role> rolesOf(int chapter) {
    constexpr std::array<std::span<const Role>, kChapters> kCasts{chapter1::kCast, chapter2::kCast, chapter3::kCast,
                                                                  chapter4::kCast, chapter5::kCast};
    if (chapter < 1 || chapter > kChapters) return {};
    return kCasts[chapter - 1];
}

/// Halts the chapter's cast on the root, or only those of it that its film has, just before a control turns the page.
/// Nothing of a chapter carries over anyway, as the next visit makes every clip anew; this keeps them from playing on
/// meanwhile.
void halt(const timeline::Clip& root, int chapter, bool film);

}  // namespace fern::chapters
