/*
 * Divides the book's timeline into pages, each a range of global frames with a name and a limit on
 * the gestures of one visit. Warden::page() takes the first row whose range holds the root's
 * current frame, so the ranges should not overlap. The names serve in failure messages and as keys
 * of the tally. After a run the test expects at least one gesture for each row.
 */
#pragma once

#include <array>
#include <string_view>

#include "shell/places.h"
#include "support/reader.h"

namespace fern::tests {

struct PageRow {
    Page page;
    // The tally's map keeps only this view as its key, so the text has to outlive the run, as a
    // literal does.
    std::string_view name;
    shell::Place first;
    // Still part of the page, since both ends are compared inclusively by globalFrame.
    shell::Place last;
    /// The most gestures that the monkey spends on a visit.
    int longestStay = 600;
};

// clang-format off
inline constexpr std::array kPages{
    PageRow{Page::Menu,     "menu",       shell::kStartUp,           shell::kMenu,             50},
    PageRow{Page::MoreApps, "more apps",  shell::kMoreApps,          shell::kMoreApps,         200},
    PageRow{Page::Chapter1, "chapter 1",  shell::kChapter1.first(),  shell::kChapter1.last()},
    PageRow{Page::Chapter2, "chapter 2",  shell::kChapter2.first(),  shell::kChapter2.last()},
    PageRow{Page::Chapter3, "chapter 3",  shell::kChapter3.first(),  shell::kChapter3.last()},
    PageRow{Page::Chapter4, "chapter 4",  shell::kChapter4.first(),  shell::kChapter4.last()},
    PageRow{Page::Chapter5, "chapter 5",  shell::kChapter5.first(),  shell::kChapter5.last()},
    PageRow{Page::Copy1,    "copy 1",     shell::kCopy1.first(),     shell::kCopy1.last()},
    PageRow{Page::Copy2,    "copy 2",     shell::kCopy2.first(),     shell::kCopy2.last()},
    PageRow{Page::Gallery,  "gallery",    shell::kGallery.first(),   shell::kGallery.last()},
    PageRow{Page::Bubbles,  "catch game", shell::kCatchGame.first(), shell::kCatchGame.last()},
    PageRow{Page::Worms,    "mole game",  shell::kMoleGame.first(),  shell::kMoleGame.last(),  3000},
    PageRow{Page::Film1,    "film 1",     shell::kFilm1.first,       shell::kFilm1.last,       400},
    PageRow{Page::Film2,    "film 2",     shell::kFilm2.first,       shell::kFilm2.last,       400},
    PageRow{Page::Film3,    "film 3",     shell::kFilm3.first,       shell::kFilm3.last,       400},
    PageRow{Page::Film4,    "film 4",     shell::kFilm4.first,       shell::kFilm4.last,       400},
    PageRow{Page::Film5,    "film 5",     shell::kFilm5.first,       shell::kFilm5.last,       400},
};
// clang-format on

}  // namespace fern::tests
