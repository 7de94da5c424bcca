#pragma once

#include <string>
#include <vector>

#include "support/reader.h"

namespace fern::tests {

struct Puzzle {
    Page page;
    std::vector<std::string> cast;
    /// Where the chapter's last tap sends the first of the cast.
    int goal;
    /// The buttons that lead there, if everyone is left to come to rest between them.
    std::vector<std::string> solution;
};

// clang-format off
inline const std::vector<Puzzle> kPuzzles{
    {Page::Chapter1, {"tvmom1bt", "ovibt1", "rhambt1", "dragonfbt1", "eggbt1", "eggbt2", "eggbt3", "eggbt4"}, 194,
     {"ovibt1/ovi1btn", "ovibt1/ovi2btn", "tvmom1bt/tvmom3btn"}},
    {Page::Chapter2, {"tvmom1bt1", "egg1bt1", "egg2bt1", "egg3bt1"}, 213,
     {"egg1bt1/egg1mv1btn", "egg1bt1/egg1mv2btn", "egg1bt1/egg1mv3btn",
      "egg2bt1/egg2mv1btn", "egg2bt1/egg2mv2btn", "egg2bt1/egg2mv3btn",
      "egg3bt1/egg3mv1btn", "egg3bt1/egg3mv2btn", "egg3bt1/egg3mv3btn", "tvmom1bt1/meet1btn"}},
    {Page::Chapter3, {"tvcapbt1", "tvmombt2", "vupibt1", "tvbabybt1", "tvbabybt3"}, 109,
     {"vupibt1/vupi1btn", "tvcapbt1/tvcap1btn"}},
    {Page::Chapter4, {"vupibt2", "rapbt1", "rapbt2", "tribt1", "ankylbt1"}, 228,
     {"ankylbt1/ankyl1btn", "tribt1/tri1btn", "vupibt2/vupi2btn"}},
    {Page::Chapter5, {"bigterribt2", "tvcapbt3", "tribt2", "ankylbt2", "bronbt1", "vupibt3"}, 72,
     {"tribt2/tri2btn", "ankylbt2/ankyl2btn", "bronbt1/bron1btn", "vupibt3/vupi3btn", "bigterribt2/bigterri1btn"}},
};
// clang-format on

}  // namespace fern::tests
