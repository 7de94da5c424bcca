#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "chapters/cast.h"
#include "crowd.h"
#include "onlooker.h"
#include "support/reader.h"
#include "timeline/container.h"
#include "timeline/picture_object.h"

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

void gatherFigures(const timeline::DisplayObject& object, std::vector<const timeline::Figure*>& into) {
    if (!object.visible()) return;
    if (const auto* figure = dynamic_cast<const timeline::Figure*>(&object)) {
        into.push_back(figure);
    } else if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) gatherFigures(*child, into);
    }
}

std::vector<const timeline::Figure*> castOfTheLastPage(tests::Reader& book) {
    std::vector<const timeline::Figure*> cast;
    for (const chapters::Role& role : chapters::rolesOf(5)) {
        if (role.kind == chapters::Role::Character) gatherFigures(book.object(role.instance), cast);
    }
    return cast;
}

/// Nobody at rest stands over more than a tenth of anybody else's drawn shape.
void expectApart(tests::Reader& book, std::string_view when) {
    const auto cast = castOfTheLastPage(book);
    ASSERT_GE(cast.size(), 8U);
    for (const timeline::Figure* under : cast) {
        for (const timeline::Figure* over : cast) {
            if (under == over) continue;
            EXPECT_LE(Crowd::covered(book.stage(), *under, *over), 0.1)
                << when << ": " << over->name() << " over " << under->name();
        }
    }
}

/// The last page at rest, as the family waits for the child's first tap and again once the three friends stand in
/// line: everybody stands apart, and Mother, nearer than Cap and beside the triceratops, is drawn at the size her place
/// gives her.
TEST(Staging, TheLastPageStandsApartAtRest) {
    tests::Reader book(tests::Page::Chapter5);
    book.wait(300);
    expectApart(book, "before a tap");
    const auto cast = castOfTheLastPage(book);
    const auto height = [&](std::string_view path) {
        return dynamic_cast<const timeline::Figure&>(book.object(path)).stageBounds().value_or(timeline::Rect{}).height;
    };
    const double cap = height("tvcapbt3/cap");
    const double mother = height("tvcapbt3/mother");
    EXPECT_GE(mother, 0.79 * cap);
    // Clearly larger, as she stands nearer than the sturdy triceratops does.
    EXPECT_GT(mother, 1.1 * height("tribt2/tri"));

    // A tap on Cap is heard by Cap, and not by a tap on his family.
    const timeline::DisplayObject& button = book.object("tvcapbt3/tvcap2btn");
    for (const timeline::Figure* figure : cast) {
        const double share = Crowd::underButton(book.stage(), *figure, button);
        if (figure->name() == "cap") {
            EXPECT_GE(share, 0.6);
        } else {
            EXPECT_LE(share, 0.03) << figure->name();
        }
    }

    // Each friend takes its place in the line, one after the other, and all of them rest there.
    for (const char* friendly : {"bronbt1/bron1btn", "tribt2/tri2btn", "ankylbt2/ankyl2btn"}) {
        book.tap(friendly);
        book.wait(260);
    }
    ASSERT_EQ(book.frame("bronbt1"), 265);
    ASSERT_EQ(book.frame("tribt2"), 358);
    ASSERT_EQ(book.frame("ankylbt2"), 327);
    expectApart(book, "in line");
}

/// What a child sees behind a button is one stretch of frames: a figure that goes out of sight while it stands behind
/// one, as a film cuts away from it, starts its count again when it comes back, and only a stretch longer than the
/// crowd allows is told.
TEST(Staging, AFigureBehindTheControlsIsCountedOnlyWhileItStaysInSight) {
    for (const bool goesOutOfSight : {false, true}) {
        tests::Reader book(tests::Page::Chapter5);
        book.wait(300);
        std::set<std::string> faults;
        Crowd crowd(book.stage(), faults);
        crowd.watch(book.clip("tvcapbt3"));
        // Cap's own tap shape lies over most of him, so that here it stands for a button drawn over him.
        crowd.watchControl(book.object("tvcapbt3/tvcap2btn"));
        timeline::DisplayObject& cap = book.object("tvcapbt3/cap");
        const auto look = [&](int frames, bool inSight) {
            for (int frame = 0; frame < frames; ++frame) {
                book.wait(1);
                cap.setVisible(inSight);
                crowd.look();
                cap.setVisible(true);
            }
        };
        look(Crowd::kBehindControlsFrames, true);
        look(1, !goesOutOfSight);
        look(Crowd::kBehindControlsFrames, true);
        EXPECT_EQ(faults.size(), goesOutOfSight ? 0U : 1U)
            << (goesOutOfSight ? "with a frame out of sight" : "in sight");
    }
}

/// Which way a figure faces as it is drawn on the stage, and whether it is seen from the front on that frame; nothing
/// while none of it is on the stage.
struct Facing {
    bool mirrored = false;
    bool fromTheFront = false;
};

std::optional<Facing> facingOf(const timeline::Figure& figure) {
    // A film hides a figure between its shots by fading what holds it, and it may come back turned round for the next.
    float shown = 1;
    for (const timeline::Container* holder = figure.parent(); holder != nullptr; holder = holder->parent()) {
        if (!holder->visible()) return std::nullopt;
        shown *= holder->tint().alpha;
    }
    int mirrored = 0;
    int pieces = 0;
    bool front = false;
    forEachPieceInSight(figure, shown, [&](const timeline::DisplayObject& object, const timeline::Rect&) {
        const auto* piece = dynamic_cast<const timeline::PictureObject*>(&object);
        if (piece == nullptr || piece->picture() == nullptr) return;
        ++pieces;
        if (object.stageMatrix().determinant() < 0) ++mirrored;
        if (piece->picture()->name.find("front") != std::string::npos) front = true;
    });
    if (pieces == 0) return std::nullopt;
    return Facing{2 * mirrored > pieces, front};
}

/// Watches the last page's cast frame by frame, and tells of each who turns round in sight without being seen from the
/// front as it does: a side view squeezed and flipped over, which a child sees as a card turned over.
class TurnWatch {
public:
    explicit TurnWatch(tests::Reader& book) : book_(book) {}

    void look() {
        for (const timeline::Figure* figure : castOfTheLastPage(book_)) {
            const auto now = facingOf(*figure);
            auto& before = seen_[figure];
            if (now && before && now->mirrored != before->mirrored && !now->fromTheFront && !before->fromTheFront) {
                turns.insert(figure->name());
            }
            before = now;
        }
    }

    std::set<std::string> turns;

private:
    tests::Reader& book_;
    std::map<const timeline::Figure*, std::optional<Facing>> seen_;
};

/// Everybody who turns round on the last page, and in its film, comes round through a view from the front, drawn on
/// its own model, where it looks the same either way.
TEST(Staging, OnTheLastPageNobodyTurnsRoundButThroughAViewFromTheFront) {
    tests::Reader book(tests::Page::Chapter5);
    TurnWatch page(book);
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            book.wait(1);
            page.look();
        }
    };
    watch(300);
    for (const char* tap : {"tribt2/tri2btn", "ankylbt2/ankyl2btn", "bronbt1/bron1btn", "tribt2/tri3btn"}) {
        book.tap(tap);
        watch(260);
    }
    ASSERT_EQ(book.frame("bigterribt2"), 71);
    book.tap("bigterribt2/bigterri1btn");
    watch(640);
    EXPECT_EQ(page.turns, std::set<std::string>{}) << "on the page";

    tests::Reader film(tests::Page::Film5);
    TurnWatch films(film);
    for (int frame = 0; frame < 1200; ++frame) {
        film.wait(1);
        films.look();
    }
    EXPECT_EQ(films.turns, std::set<std::string>{}) << "in the film";
}

}  // namespace
}  // namespace fern
