// The frames on which the characters rest and from which they go back to a rest are the book's promise to itself:
// every tap's condition and every reset counts on them. The clips name them, and the code takes them from there, so
// the tests' table of the casts alone holds them apart from both. Moving one in a clip fails here by its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chapters/cast.h"
#include "chapters/character_clip.h"
#include "support/fixed_cast.h"

namespace fern::tests {
namespace {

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
    for (int chapter = 1; chapter <= chapters::kChapters; ++chapter) {
        for (const chapters::Role& role : chapters::rolesOf(chapter)) {
            const auto& table = kCasts[chapter - 1];
            const auto fixed = std::ranges::find(table, role.instance, &Fixed::instance);
            // Whether the table names it at all, the navigation's own test tells.
            if (fixed == table.end()) continue;
            if (role.kind == chapters::Role::Character) {
                EXPECT_EQ(toldByItsClass(role), told(fixed->rests, fixed->returns)) << role.instance;
            } else {
                EXPECT_TRUE(fixed->rests.empty()) << role.instance << " never rests";
            }
        }
    }
}

}  // namespace
}  // namespace fern::tests
