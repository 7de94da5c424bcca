/*
 * Checks how lookUp finds an object by name, symbol or path, and how pressablePoint picks a place
 * where a press reaches an object, on a bare stage that each test fills through add.
 */
#include "driver/search.h"

#include <gtest/gtest.h>

namespace fern::driver {
namespace {

using namespace timeline;

class Search : public ::testing::Test {
protected:
    void SetUp() override {
        library_.symbols.emplace_back().name = "bare";
        stage_.open(std::make_shared<Clip>(), "bare");
    }

    static Container& add(Container& parent, const std::string& name, const std::string& symbol, Rect hit = {}) {
        const auto child = std::make_shared<Container>(symbol);
        child->setName(name);
        if (hit.width > 0) child->addHitShapes(std::array{HitShape{HitShape::Kind::Box, hit}});
        parent.addChild(child);
        return *child;
    }

    Library library_;
    Speaker silence_;
    Stage stage_{library_, silence_};
};

TEST_F(Search, ANameComesBeforeASymbolAndTheTopmostBeforeTheRest) {
    Clip& root = stage_.root();
    const Container& named = add(root, "egg", "Shell");
    Container& topmost = add(root, "", "Shell");
    const Container& inner = add(topmost, "chick", "");
    // Lies above the object named egg, so the order of drawing alone would choose it.
    add(root, "", "egg");
    EXPECT_EQ(lookUp(root, "egg"), &named);
    EXPECT_EQ(lookUp(root, "Shell/chick"), &inner);
    EXPECT_EQ(lookUp(root, "chick"), nullptr);
}

TEST_F(Search, FindsTheMiddleOrElseWhateverIsLeftUncoveredOnTheStage) {
    Container& egg = add(stage_.root(), "egg", "");
    add(egg, "button", "", {-200, 100, 600, 200});
    // The button spans -200 to 400 across, of which 0 to 400 is on the stage, so the middle is at
    // 200 and not at 100.
    EXPECT_EQ(pressablePoint(stage_, egg), (Point{200, 200}));

    // Leaves free just the strip from 393 to 400, which the next panel, from 390 to 490, covers
    // too.
    add(stage_.root(), "panel", "", {0, 0, 393, 500});
    EXPECT_GT(pressablePoint(stage_, egg).value_or(Point{}).x, 393);

    add(stage_.root(), "another panel", "", {390, 0, 100, 500});
    EXPECT_EQ(pressablePoint(stage_, egg), std::nullopt);
}

}  // namespace
}  // namespace fern::driver
