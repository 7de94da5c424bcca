#pragma once

#include <string>
#include <vector>

#include "chapters/cast.h"
#include "support/reader.h"

namespace fern::tests {

/// Those of a chapter's cast who come to rest between taps.
inline std::vector<std::string> restingCastOf(int chapter) {
    std::vector<std::string> names;
    for (const chapters::Role& role : chapters::rolesOf(chapter)) {
        if (role.kind == chapters::Role::Character) names.emplace_back(role.instance);
    }
    return names;
}

struct Puzzle {
    Page page;
    std::vector<std::string> cast;
    /// Where the chapter's last tap sends one of the cast.
    chapters::Moment goal;
    /// The buttons that lead there, if everyone is left to come to rest between them.
    std::vector<std::string> solution;
};

// clang-format off
inline const std::vector<Puzzle> kPuzzles{
    {Page::Chapter1, restingCastOf(1), chapters::chapter1::mother::kHurryBack,
     {"ovibt1/ovi1btn", "ovibt1/ovi2btn", "tvmom1bt/tvmom3btn"}},
    {Page::Chapter2, restingCastOf(2), chapters::chapter2::mother::kGreet,
     {"egg1bt1/egg1mv1btn", "egg1bt1/egg1mv2btn", "egg1bt1/egg1mv3btn",
      "egg2bt1/egg2mv1btn", "egg2bt1/egg2mv2btn", "egg2bt1/egg2mv3btn",
      "egg3bt1/egg3mv1btn", "egg3bt1/egg3mv2btn", "egg3bt1/egg3mv3btn", "tvmom1bt1/meet1btn"}},
    {Page::Chapter3, restingCastOf(3), chapters::chapter3::cap::kLowerTail,
     {"vupibt1/vupi1btn", "tvcapbt1/tvcap1btn"}},
    {Page::Chapter4, restingCastOf(4), chapters::chapter4::pip::kShare,
     {"ankylbt1/ankyl1btn", "tribt1/tri1btn", "vupibt2/vupi2btn"}},
    {Page::Chapter5, restingCastOf(5), chapters::chapter5::big_one::kFinale,
     {"tribt2/tri2btn", "ankylbt2/ankyl2btn", "bronbt1/bron1btn", "vupibt3/vupi3btn", "bigterribt2/bigterri1btn"}},
};
// clang-format on

}  // namespace fern::tests
