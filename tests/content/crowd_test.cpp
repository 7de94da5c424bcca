/*
 * Checks how a page's staging marks are judged once two plays of it are taken together. Each case
 * enters what either play did with the same mark into its own `Crowd::Marks`, adds the second to
 * the first, and compares both the faults told and `anyIdle` with what is expected. An excuse in
 * one play is enough to clear the mark for both.
 */
#include <array>
#include <set>
#include <string>

#include "crowd.h"
#include "small_stage.h"

namespace fern {
namespace {

using StagingMarks = timeline::SmallStage;

/// What one play did with a mark.
enum class Seen { NotShown, Shown, HeldIdle, Excused };

// Each value of `Seen` does all that the one before it does and one step more. `held` comes before
// `excused`, which only clears the idle flag and sets neither the entry's text nor its symbols.
void see(Crowd::Marks& marks, const timeline::StagingMark& mark, Seen seen) {
    if (seen == Seen::NotShown) return;
    marks.shown(mark, "pip");
    if (seen == Seen::Shown) return;
    marks.held(mark, "pip");
    if (seen == Seen::Excused) marks.excused(mark);
}

TEST_F(StagingMarks, AreDeadOnlyWhereTheyExcuseNothingInAnyPlayOfTheirPage) {
    define("root", 10);
    open();
    const timeline::StagingMark mark{.kind = timeline::StagingMark::Kind::Touch,
                                     .first = 2,
                                     .last = 9,
                                     .one = "pip",
                                     .other = "big",
                                     .where = "chapter5/pip.yaml:3"};
    const std::string idle =
        "chapter5/pip.yaml:3: touch pip big on frames 2-9 of pip excused nothing on any frame that "
        "it held";
    const std::string neverHeld =
        "chapter5/pip.yaml:3: a mark of pip and big on frames 2-9 of pip held on no frame "
        "that was watched";
    // An empty `told` expects no fault at all, and `anyIdle` to be false.
    struct Case {
        Seen one, other;
        std::string told;
    };
    // Shown in one play and held idly in the other counts as held, so `idle` is told and not
    // `neverHeld`.
    const std::array cases{
        // The moment that it stages comes about in one order of taps and not in the other.
        Case{Seen::HeldIdle, Seen::Excused, ""},
        Case{Seen::Excused, Seen::HeldIdle, ""},
        Case{Seen::Shown, Seen::Excused, ""},
        Case{Seen::NotShown, Seen::Excused, ""},
        // In no order.
        Case{Seen::HeldIdle, Seen::HeldIdle, idle},
        Case{Seen::Shown, Seen::HeldIdle, idle},
        Case{Seen::NotShown, Seen::HeldIdle, idle},
        Case{Seen::Shown, Seen::Shown, neverHeld},
        Case{Seen::NotShown, Seen::NotShown, ""},
    };
    for (const Case& c : cases) {
        Crowd::Marks marks;
        Crowd::Marks others;
        see(marks, mark, c.one);
        see(others, mark, c.other);
        marks.add(others);
        std::set<std::string> faults;
        // This watch has looked at no frame, so it judges only the marks handed to it.
        Crowd(stage, faults).tellIdleMarks(marks);
        const auto expected = c.told.empty() ? std::set<std::string>{} : std::set{c.told};
        EXPECT_EQ(faults, expected) << static_cast<int>(c.one) << " then " << static_cast<int>(c.other);
        // The chapters' plays are played again only while it says so.
        EXPECT_EQ(marks.anyIdle(), !c.told.empty()) << static_cast<int>(c.one) << " then " << static_cast<int>(c.other);
    }
}

}  // namespace
}  // namespace fern
