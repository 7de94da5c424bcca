#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "crowd.h"
#include "support/reader.h"

namespace fern {
namespace {

/// As good as in sight: Cap's tail tip may reach a little beyond the edge of the page.
constexpr double kEdge = 40;
constexpr timeline::Rect kInSight{-kEdge, -kEdge, timeline::kStageWidth + 2 * kEdge,
                                  timeline::kStageHeight + 2 * kEdge};

/// How large Mother is drawn beside Cap: the square root of their drawn areas, while both are in sight.
std::optional<double> motherBesideCap(tests::Reader& book, std::string_view mother, std::string_view cap) {
    const auto& her = dynamic_cast<const timeline::Figure&>(book.object(mother));
    const auto& him = dynamic_cast<const timeline::Figure&>(book.object(cap));
    const auto inSight = [](const timeline::Figure& figure) {
        const auto box = figure.stageBounds();
        return figure.onStage() && box && box->left >= kInSight.left && box->top >= kInSight.top &&
               box->right() <= kInSight.right() && box->bottom() <= kInSight.bottom();
    };
    if (!inSight(her) || !inSight(him)) return std::nullopt;
    const double hers = Crowd::drawnArea(book.stage(), her);
    const double his = Crowd::drawnArea(book.stage(), him);
    if (hers <= 0 || his <= 0) return std::nullopt;
    return std::sqrt(hers / his);
}

/// On the last page Mother stands in front of Cap, nearer than he does, so she is drawn at least nearly as large beside
/// him as on the page of the log; and so she is in the last film.
TEST(Staging, MotherIsDrawnAtHerTrueSizeBesideCap) {
    tests::Reader log(tests::Page::Chapter3);
    log.wait(120);
    const double thereHeIs = motherBesideCap(log, "tvmombt2/mother", "tvcapbt1/cap").value_or(0);
    ASSERT_GT(thereHeIs, 0.5);

    tests::Reader last(tests::Page::Chapter5);
    last.wait(300);
    EXPECT_GE(motherBesideCap(last, "tvcapbt3/mother", "tvcapbt3/cap").value_or(0), 0.9 * thereHeIs);

    tests::Reader film(tests::Page::Film5);
    int seen = 0;
    for (int frame = 20; frame < 1200; frame += 20) {
        film.wait(20);
        if (const auto size = motherBesideCap(film, "tvcapbt3/mother", "tvcapbt3/cap")) {
            ++seen;
            EXPECT_GE(*size, 0.9 * thereHeIs) << "on the film's frame " << frame;
        }
    }
    EXPECT_GT(seen, 5);
}

}  // namespace
}  // namespace fern
