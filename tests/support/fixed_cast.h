#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace fern::tests {

/// What leaving a page or a film does to one of the clips that it leaves behind.
enum class Halt {
    /// To frame 1, and stopped there.
    Rewind,
    /// Stopped where it stands.
    Stop,
    /// Left playing.
    Stay,
    /// Not shown there.
    Absent,
};

/// One of a chapter's cast as the book shows it, not as the casts and the clips say it: the tests hold these apart
/// from both, so that a character left out of its cast, or a rest moved in its clip, fails by its name.
struct Fixed {
    std::string_view instance;
    Halt page;
    /// The film's return button leaves the tune to the page it returns to, and chapter 2's film has no trees.
    Halt film;
    /// Each rest, with the buttons that stand there: none for a clip that never rests.
    std::vector<std::pair<int, std::vector<std::string_view>>> rests = {};
    /// Each frame that sends it back, with the rest that it goes to.
    std::vector<std::pair<int, int>> returns = {};
};

/// Chapter 1 to 5's, in the order in which leaving halts them.
// clang-format off
inline const std::vector<std::vector<Fixed>> kCasts{
    {{"bgm1",        Halt::Rewind, Halt::Absent},
     {"rhambt1",     Halt::Rewind, Halt::Rewind, {{86, {"rham1btn"}}, {190, {"rham2btn"}}, {228, {}},
                                                  {488, {"rham3btn"}}, {519, {"rham4btn"}}}},
     {"dragonfbt1",  Halt::Rewind, Halt::Rewind, {{41, {"dragonf1btn"}}, {126, {"skink1btn"}}}},
     {"ovibt1",      Halt::Stop,   Halt::Stop,   {{11, {"ovi1btn"}}, {41, {"ovi2btn"}}, {195, {}}}},
     {"treebracbt1", Halt::Stop,   Halt::Stop,   {{1, {"treebrac1btn"}}}},
     {"treebracbt3", Halt::Stop,   Halt::Stop,   {{1, {"treebrac3btn"}}}},
     {"tvmom1bt",    Halt::Rewind, Halt::Rewind, {{2, {"tvmom1btn"}}, {38, {"tvmom2btn"}}, {193, {"tvmom3btn"}}},
                                                 {{365, 2}}},
     {"eggbt1",      Halt::Stay,   Halt::Absent, {{1, {"egg2btn"}}, {34, {"egg2_1btn"}}, {189, {}},
                                                  {271, {"egg2_2btn"}}}},
     {"eggbt2",      Halt::Stay,   Halt::Absent, {{1, {"egg3btn"}}, {33, {"egg3_1btn"}}, {188, {}},
                                                  {269, {"egg3_2btn"}}}},
     {"eggbt3",      Halt::Stay,   Halt::Absent, {{1, {"egg4btn"}}}},
     {"eggbt4",      Halt::Stay,   Halt::Absent, {{1, {"egg5btn"}}}}},
    {{"bgm2",        Halt::Rewind, Halt::Absent},
     {"tvmom1bt1",   Halt::Rewind, Halt::Rewind, {{44, {"tvmom1mv1btn", "meet1btn"}}},
                                                 {{110, 44}, {173, 44}, {212, 44}}},
     {"tree1bt",     Halt::Rewind, Halt::Absent, {{1, {"tree1btn"}}}},
     {"tree2bt",     Halt::Rewind, Halt::Absent, {{1, {"tree2btn"}}}},
     {"tree4bt",     Halt::Rewind, Halt::Absent, {{1, {"tree3btn"}}}},
     {"tree5bt",     Halt::Rewind, Halt::Absent, {{1, {"tree4btn"}}}},
     {"egg3bt1",     Halt::Rewind, Halt::Rewind, {{1, {"egg3mv1btn"}}, {15, {"egg3mv2btn"}}, {25, {"egg3mv3btn"}},
                                                  {46, {"egg3mv4btn"}}}, {{89, 46}, {282, 46}}},
     // Within the third egg, and gone with it.
     {"lid",         Halt::Absent, Halt::Absent},
     {"egg2bt1",     Halt::Rewind, Halt::Rewind, {{1, {"egg2mv1btn"}}, {14, {"egg2mv2btn"}}, {25, {"egg2mv3btn"}},
                                                  {36, {"egg2mv4btn"}}}, {{70, 36}, {265, 36}}},
     {"egg1bt1",     Halt::Rewind, Halt::Rewind, {{1, {"egg1mv1btn"}}, {15, {"egg1mv2btn"}}, {26, {"egg1mv3btn"}},
                                                  {38, {"egg1mv4btn"}}}, {{80, 38}, {302, 38}}},
     {"tvneigh1bt1", Halt::Stop,   Halt::Stop},
     {"tvneigh2bt1", Halt::Stop,   Halt::Stop}},
    {{"bgm3",        Halt::Rewind, Halt::Absent},
     {"tvbabybt3",   Halt::Stop,   Halt::Stop,   {{1, {"tvbaby3btn"}}}},
     {"tvbabybt1",   Halt::Stop,   Halt::Stop,   {{1, {"tvbaby1btn"}}}},
     {"tvcapbt1",    Halt::Rewind, Halt::Rewind, {{2, {"tvcap1btn"}}}, {{108, 2}, {245, 2}, {513, 2}}},
     {"tvmombt2",    Halt::Rewind, Halt::Rewind, {{2, {"tvmoma1btn"}}}, {{99, 2}, {369, 2}, {488, 2}}},
     {"tvneighbt1",  Halt::Stop,   Halt::Stop,   {{1, {"tvneigh1btn"}}}, {{57, 1}}},
     {"tvneighbt2",  Halt::Stop,   Halt::Stop,   {{1, {"tvneigh2btn"}}}, {{60, 1}}},
     {"vupibt1",     Halt::Stop,   Halt::Stop,   {{1, {"vupi1btn"}}}, {{318, 1}}},
     {"tvneighbt3",  Halt::Stay,   Halt::Stay,   {{1, {"tvneigh3btn"}}}, {{59, 1}}}},
    {{"bgm4",        Halt::Rewind, Halt::Absent},
     {"ankylbt1",    Halt::Stop,   Halt::Stop,   {{14, {"ankyl1btn"}}, {223, {}}}},
     {"tribt1",      Halt::Stop,   Halt::Stop,   {{14, {"tri1btn"}}, {233, {}}}},
     {"rapbt1",      Halt::Rewind, Halt::Rewind, {{91, {"rap1btn"}}, {342, {}}}, {{218, 91}}},
     {"vupibt2",     Halt::Rewind, Halt::Rewind, {{138, {"vupi2btn"}}}, {{227, 138}}},
     {"rapbt2",      Halt::Rewind, Halt::Rewind, {{91, {"rap2btn"}}, {269, {}}}, {{203, 91}}}},
    {{"bgm5",        Halt::Rewind, Halt::Absent},
     {"bigterribt2", Halt::Rewind, Halt::Rewind, {{1, {}}, {71, {"bigterri1btn"}}}},
     {"bronbt1",     Halt::Rewind, Halt::Rewind, {{113, {"bron1btn"}}, {265, {"bron2btn"}}}},
     {"ankylbt2",    Halt::Rewind, Halt::Rewind, {{139, {"ankyl2btn"}}, {327, {"ankyl3btn"}}}},
     {"tribt2",      Halt::Rewind, Halt::Rewind, {{166, {"tri2btn"}}, {358, {"tri3btn"}}}},
     {"vupibt3",     Halt::Rewind, Halt::Rewind, {{253, {"vupi3btn"}}}},
     {"tvcapbt3",    Halt::Rewind, Halt::Rewind, {{271, {"tvcap2btn"}}},
                                                 {{459, 271}, {654, 271}, {833, 271}, {917, 271}}},
     {"grassbt1",    Halt::Rewind, Halt::Rewind},
     {"grassbt2",    Halt::Rewind, Halt::Rewind},
     {"grassbt3",    Halt::Rewind, Halt::Rewind, {{1, {"grass3btn"}}}}},
};
// clang-format on

}  // namespace fern::tests
