// The frames on which the characters rest and from which they go back to a rest are the book's promise to itself:
// every tap's condition and every reset counts on them. The clips name them, and the code takes them from there, so
// this table alone holds them apart from both. Moving one in a clip fails here by the character's name.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chapters/cast.h"
#include "chapters/character_clip.h"

namespace fern::tests {
namespace {

struct Fixed {
    std::string_view instance;
    /// Each rest, with the buttons that stand there.
    std::vector<std::pair<int, std::vector<std::string_view>>> rests;
    /// Each frame that sends it back, with the rest that it goes to.
    std::vector<std::pair<int, int>> returns = {};
};

// clang-format off
const std::vector<Fixed> kFixed{
    {"tvmom1bt",    {{2, {"tvmom1btn"}}, {38, {"tvmom2btn"}}, {193, {"tvmom3btn"}}}, {{365, 2}}},
    {"ovibt1",      {{11, {"ovi1btn"}}, {41, {"ovi2btn"}}, {195, {}}}},
    {"rhambt1",     {{86, {"rham1btn"}}, {190, {"rham2btn"}}, {228, {}}, {488, {"rham3btn"}}, {519, {"rham4btn"}}}},
    {"dragonfbt1",  {{41, {"dragonf1btn"}}, {126, {"skink1btn"}}}},
    {"eggbt1",      {{1, {"egg2btn"}}, {34, {"egg2_1btn"}}, {189, {}}, {271, {"egg2_2btn"}}}},
    {"eggbt2",      {{1, {"egg3btn"}}, {33, {"egg3_1btn"}}, {188, {}}, {269, {"egg3_2btn"}}}},
    {"eggbt3",      {{1, {"egg4btn"}}}},
    {"eggbt4",      {{1, {"egg5btn"}}}},
    {"treebracbt1", {{1, {"treebrac1btn"}}}},
    {"treebracbt3", {{1, {"treebrac3btn"}}}},

    {"tvmom1bt1",   {{44, {"tvmom1mv1btn", "meet1btn"}}}, {{110, 44}, {173, 44}, {212, 44}}},
    {"egg1bt1",     {{1, {"egg1mv1btn"}}, {15, {"egg1mv2btn"}}, {26, {"egg1mv3btn"}}, {38, {"egg1mv4btn"}}},
                    {{80, 38}, {302, 38}}},
    {"egg2bt1",     {{1, {"egg2mv1btn"}}, {14, {"egg2mv2btn"}}, {25, {"egg2mv3btn"}}, {36, {"egg2mv4btn"}}},
                    {{70, 36}, {265, 36}}},
    {"egg3bt1",     {{1, {"egg3mv1btn"}}, {15, {"egg3mv2btn"}}, {25, {"egg3mv3btn"}}, {46, {"egg3mv4btn"}}},
                    {{89, 46}, {282, 46}}},
    {"tree1bt",     {{1, {"tree1btn"}}}},
    {"tree2bt",     {{1, {"tree2btn"}}}},
    {"tree4bt",     {{1, {"tree3btn"}}}},
    {"tree5bt",     {{1, {"tree4btn"}}}},

    {"vupibt1",     {{1, {"vupi1btn"}}}, {{318, 1}}},
    {"tvcapbt1",    {{2, {"tvcap1btn"}}}, {{108, 2}, {245, 2}, {513, 2}}},
    {"tvmombt2",    {{2, {"tvmoma1btn"}}}, {{99, 2}, {369, 2}, {488, 2}}},
    {"tvbabybt1",   {{1, {"tvbaby1btn"}}}},
    {"tvbabybt3",   {{1, {"tvbaby3btn"}}}},
    {"tvneighbt1",  {{1, {"tvneigh1btn"}}}, {{57, 1}}},
    {"tvneighbt2",  {{1, {"tvneigh2btn"}}}, {{60, 1}}},
    {"tvneighbt3",  {{1, {"tvneigh3btn"}}}, {{59, 1}}},

    {"rapbt1",      {{91, {"rap1btn"}}, {342, {}}}, {{218, 91}}},
    {"rapbt2",      {{91, {"rap2btn"}}, {269, {}}}, {{203, 91}}},
    {"ankylbt1",    {{14, {"ankyl1btn"}}, {223, {}}}},
    {"tribt1",      {{14, {"tri1btn"}}, {233, {}}}},
    {"vupibt2",     {{138, {"vupi2btn"}}}, {{227, 138}}},

    {"tvcapbt3",    {{271, {"tvcap2btn"}}}, {{459, 271}, {654, 271}, {833, 271}, {917, 271}}},
    {"tribt2",      {{166, {"tri2btn"}}, {358, {"tri3btn"}}}},
    {"ankylbt2",    {{139, {"ankyl2btn"}}, {327, {"ankyl3btn"}}}},
    {"bronbt1",     {{113, {"bron1btn"}}, {265, {"bron2btn"}}}},
    {"vupibt3",     {{253, {"vupi3btn"}}}},
    {"bigterribt2", {{1, {}}, {71, {"bigterri1btn"}}}},
    {"grassbt3",    {{1, {"grass3btn"}}}},
};
// clang-format on

/// "rests 2 [a b] 38 []; back from 365 to 2", in the order of the frames.
std::string told(std::vector<std::pair<int, std::vector<std::string_view>>> rests,
                 std::vector<std::pair<int, int>> returns) {
    std::ranges::sort(rests);
    std::ranges::sort(returns);
    std::ostringstream text;
    text << "rests";
    for (const auto& [frame, buttons] : rests) {
        text << ' ' << frame << " [";
        for (std::size_t i = 0; i < buttons.size(); ++i) text << (i > 0 ? " " : "") << buttons[i];
        text << ']';
    }
    for (const auto& [end, rest] : returns) text << "; back from " << end << " to " << rest;
    return text.str();
}

std::string toldByItsClass(const chapters::Role& role) {
    const std::shared_ptr<timeline::Clip> made = role.make();
    const auto& character = dynamic_cast<const chapters::CharacterClip&>(*made);
    std::vector<std::pair<int, std::vector<std::string_view>>> rests;
    for (const auto& rest : character.rests()) rests.emplace_back(rest.frame, rest.buttons);
    std::vector<std::pair<int, int>> returns;
    for (const auto& back : character.returns()) returns.emplace_back(back.segmentEnd, back.rest);
    return told(rests, returns);
}

TEST(Moments, EveryCharacterRestsAndGoesBackWhereTheTableSays) {
    std::set<std::string_view> inTheCasts;
    for (int chapter = 1; chapter <= chapters::kChapters; ++chapter) {
        for (const chapters::Role& role : chapters::rolesOf(chapter)) {
            if (role.kind != chapters::Role::Character) continue;
            inTheCasts.insert(role.instance);
            const auto fixed = std::ranges::find(kFixed, role.instance, &Fixed::instance);
            if (fixed == kFixed.end()) {
                ADD_FAILURE() << role.instance << " is in a cast but not in the table";
                continue;
            }
            EXPECT_EQ(toldByItsClass(role), told(fixed->rests, fixed->returns)) << role.instance;
        }
    }
    for (const Fixed& fixed : kFixed) EXPECT_TRUE(inTheCasts.contains(fixed.instance)) << fixed.instance << " is in no cast";
}

}  // namespace
}  // namespace fern::tests
