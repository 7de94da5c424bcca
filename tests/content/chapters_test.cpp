#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "chapters/cast.h"
#include "crowd.h"
#include "onlooker.h"
#include "support/reader.h"

namespace fern {
namespace {

using timeline::Clip;
using timeline::DisplayObject;
using timeline::Rect;

constexpr Rect kBannerStrip{544, 1386, 960, 150};
constexpr double kLeastButton = 150;
constexpr int kFramesToBeHeard = 6;

const std::array kPages{tests::Page::Chapter1, tests::Page::Chapter2, tests::Page::Chapter3, tests::Page::Chapter4,
                        tests::Page::Chapter5};

/// Whether it is one of the cast who act, and so is watched as a character: the set, the music, the scenery and what
/// the page's own script moves are watched as scenery.
bool acts(const chapters::Role& role) {
    return role.kind == chapters::Role::Character || role.kind == chapters::Role::Loop;
}

/// Whether it draws a figure anywhere within it.
bool drawsAFigure(const DisplayObject& object) {
    if (dynamic_cast<const timeline::Figure*>(&object) != nullptr) return true;
    const timeline::Container* container = object.asContainer();
    return container != nullptr &&
           std::ranges::any_of(container->children(), [](const auto& child) { return drawsAFigure(*child); });
}

/// Every clip on the root that draws a figure: all that the page shows, whether or not a cast names it.
std::vector<const Clip*> figuresOn(const Clip& root) {
    std::vector<const Clip*> found;
    for (const auto& child : root.children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        if (clip != nullptr && drawsAFigure(*clip)) found.push_back(clip);
    }
    return found;
}

/// What the crowd sees that is not mended yet, on a page, as it tells it but without where and when. Each is to be
/// mended, or marked in the content where it is staged so on purpose, and then struck off here: one that is no longer
/// seen fails too, so that the list holds only what is still there.
struct Known {
    std::string_view page;
    std::string_view fault;
};
constexpr std::array<Known, 0> kKnown{};

/// A fault as the crowd and the onlookers tell it, without the clip and the frame it was seen on, and what follows.
std::string withoutWhere(std::string fault) {
    if (const auto colon = fault.find(": "); colon != std::string::npos) fault.erase(0, colon + 2);
    for (auto open = fault.find(" ("); open != std::string::npos; open = fault.find(" (")) {
        fault.erase(open, fault.find(')', open) + 1 - open);
    }
    return fault.substr(0, std::min(fault.find(", "), fault.find(" but ")));
}

void report(const std::set<std::string>& faults, std::string_view page) {
    std::set<std::string_view> seen;
    for (const std::string& fault : faults) {
        const auto known = std::ranges::find_if(
            kKnown, [&](const Known& k) { return k.page == page && k.fault == withoutWhere(fault); });
        if (known != kKnown.end()) {
            seen.insert(known->fault);
        } else {
            ADD_FAILURE() << page << ": " << fault;
        }
    }
    for (const Known& known : kKnown) {
        if (known.page == page && !seen.contains(known.fault))
            ADD_FAILURE() << page << ": no longer seen, so strike it off the known faults: " << known.fault;
    }
}

/// A chapter, and the seed of the order in which a child taps it.
struct Play {
    int chapter;
    unsigned seed;
};

std::ostream& operator<<(std::ostream& out, const Play& play) {
    return out << "chapter " << play.chapter << ", seed " << play.seed;
}

// Each chapter in the order of its first seed, and in other orders that found faults: each order stages the
// visitors and the friends differently.
constexpr std::array kPlays{
    Play{1, 1}, Play{2, 1}, Play{3, 1}, Play{4, 1}, Play{5, 1},
    // Chapter 1's visitors come and go in many orders: these are orders in which Ovi walked home through Rham on the
    // rim, Rham and the eggs popped as they set off, the ginkgo's leaf fell through Rham, the pink egg hopped into the
    // blue egg's leaf, the dragonfly flew through Mother's tail, and Ovi and Rham, each as broad as from the front
    // where they turned over, met the other at his branch or by her bush, and Rham's tail met Ovi's beak as he landed
    // on his branch and she jumped in fright below it; and orders in which the magnolia's leaf flew behind Mother's
    // tail and behind the dragonfly coming in.
    Play{1, 10}, Play{1, 14}, Play{1, 15}, Play{1, 24}, Play{1, 41}, Play{1, 62}, Play{1, 77}, Play{1, 102},
    Play{1, 128}, Play{1, 160},
    // Chapter 4's friends are tapped at any moment of their eager waiting: these are orders in which the ankylosaur's
    // club leapt as it came out of its last swing, and the triceratops's head leapt as he began his snort.
    Play{4, 3}, Play{4, 7}, Play{4, 10},
    // Chapter 5 in orders that caught Pip popping as he landed from his first hop back from the big one, and as he
    // came back from his last heave on the thorn, and the firefly from the third tuft flying through him as he ran in.
    Play{5, 9}, Play{5, 14}, Play{5, 25},
    // And one in which the third tuft's firefly is never up while everyone goes home.
    Play{5, 16}};

/// A patient child taps whatever can be tapped, in a seeded order, until every segment has been seen many times.
class ChapterPlay {
public:
    explicit ChapterPlay(const Play& play, Crowd::Judging judging = Crowd::Judging::Everything)
        : play_(play), crowd_(book_.stage(), faults, judging) {
        // Everybody is watched together from the moment the page opens, as some walk in meanwhile: what the page's own
        // script moves and the set as well as the cast.
        for (const chapters::Role& role : chapters::rolesOf(play.chapter)) {
            if (acts(role)) cast_.push_back(&book_.clip(role.instance));
        }
        const std::vector<const Clip*> figures = figuresOn(book_.stage().root());
        const auto acting = [&](const Clip* clip) { return std::ranges::find(cast_, clip) != cast_.end(); };
        for (const Clip* figure : figures) {
            if (acting(figure)) {
                crowd_.watch(*figure);
            } else {
                crowd_.watchScenery(*figure);
            }
        }
        crowd_.watchOwnFigures(book_.stage().root());
        // The page's controls are what the root holds besides its roles: the buttons that turn the page, go home, play
        // the film or hush the sound.
        for (const auto& child : book_.stage().root().children()) {
            const auto plays = [&](const chapters::Role& role) { return role.instance == child->name(); };
            if (!std::ranges::any_of(chapters::rolesOf(play.chapter), plays)) crowd_.watchControl(*child);
        }
        for (int frame = 0; frame < 40; ++frame) {
            book_.tick();
            crowd_.look();
        }
        if (judging == Crowd::Judging::MarksOnly) return;
        for (const Clip* figure : figures) {
            onlookers_.emplace_back(*figure, faults,
                                    acting(figure) ? Onlooker::Kind::Character : Onlooker::Kind::Scenery);
        }
    }

    void play() {
        std::mt19937 random(play_.seed);
        for (int taps = 0; taps < 250; ++taps) {
            tick(static_cast<int>(random() % 140));
            const auto shown = buttons();
            if (!shown.empty()) tap(*shown[random() % shown.size()]);
        }
    }

    /// A staging mark stages a moment that some orders of taps never bring about, so one that excused nothing here
    /// is dead only if it excuses nothing in the chapter's other plays either: they are played again, for their marks
    /// alone, as far as it takes to find that it does. Their other faults are their own tests'.
    void tellIdleMarks() {
        Crowd::Marks marks = crowd_.marks();
        for (const Play& other : kPlays) {
            if (!marks.anyIdle()) break;
            if (other.chapter != play_.chapter || other.seed == play_.seed) continue;
            ChapterPlay again(other, Crowd::Judging::MarksOnly);
            again.play();
            marks.add(again.crowd_.marks());
        }
        crowd_.tellIdleMarks(marks);
    }

    std::set<std::string> faults;

private:
    void tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            book_.tick();
            for (Onlooker& onlooker : onlookers_) onlooker.look();
            crowd_.look();
        }
    }

    /// The buttons that show, each checked for being easy to hit.
    std::vector<const DisplayObject*> buttons() {
        std::vector<const DisplayObject*> found;
        for (const Clip* character : cast_) {
            for (const auto& child : character->children()) {
                const auto box = child->hitBounds();
                if (!box || character->playing()) continue;
                found.push_back(child.get());
                const bool onStage = box->left >= 0 && box->top >= 0 && box->right() <= timeline::kStageWidth &&
                                     box->bottom() <= timeline::kStageHeight;
                if (std::min(box->width, box->height) < kLeastButton) faults.insert(child->name() + " is too small");
                if (!onStage || box->overlaps(kBannerStrip)) faults.insert(child->name() + " is off the free stage");
                const DisplayObject* reached = book_.stage().hitTest(box->centre());
                if (reached != child.get()) {
                    faults.insert("the middle of " + child->name() + " reaches " +
                                  (reached != nullptr ? reached->name() : "nothing"));
                }
            }
        }
        return found;
    }

    void tap(const DisplayObject& button) {
        const std::string fault = "a tap on " + button.name() + " is not heard";
        const timeline::Point middle = button.hitBounds().value_or(Rect{}).centre();
        book_.events();
        book_.press(middle);
        book_.release(middle);
        const bool acted = std::ranges::count_if(onlookers_, &Onlooker::noticeTap) > 0;
        tick(kFramesToBeHeard);
        if (acted && book_.events("sound").empty()) faults.insert(fault);
    }

    Play play_;
    tests::Reader book_{kPages[play_.chapter - 1]};
    std::vector<const Clip*> cast_;
    std::vector<Onlooker> onlookers_;
    Crowd crowd_;
};

class PlayedChapter : public testing::TestWithParam<Play> {};

TEST_P(PlayedChapter, NobodyJumpsOrFreezesAndEveryTapIsEasyAndHeard) {
    ChapterPlay chapter(GetParam());
    chapter.play();
    chapter.tellIdleMarks();
    report(chapter.faults, "chapter " + std::to_string(GetParam().chapter));
}
INSTANTIATE_TEST_SUITE_P(Chapter, PlayedChapter, testing::ValuesIn(kPlays));

/// Taps a character at rest with an onlooker watching it for a little while before the tap and after it, so that a pop
/// as its segment starts is seen.
void tapWatched(tests::Reader& book, const Clip& character, const std::string& button, std::set<std::string>& faults) {
    Onlooker onlooker(character, faults);
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            book.wait(1);
            onlooker.look();
        }
    };
    watch(8);
    book.tap(button);
    onlooker.noticeTap();
    watch(12);
}

TEST(Chapter2, MotherStartsHerLullabyWithoutAPopAtAnyMomentOfHerRest) {
    // Her own clock runs on while she rests, so a tap finds her leaning in to listen, breathing and swishing her tail
    // at any moment of each, and those seldom all come round together: a few thousand taps meet most of them. The
    // tap's own frame passes before it is drawn, so the first step that shows holds two frames of the lullaby.
    std::set<std::string> faults;
    tests::Reader book(tests::Page::Chapter2);
    const Clip& mother = book.clip("tvmom1bt1");
    for (int round = 0; round < 3000; ++round) {
        while (mother.playing()) book.wait(1);
        book.wait(round % 13);
        tapWatched(book, mother, "tvmom1bt1/tvmom1mv1btn", faults);
    }
    EXPECT_TRUE(faults.empty()) << *faults.begin();
}

TEST(Chapter1, OviTakesTheEggsWithoutAPopAtAnyMomentOfHerRest) {
    // While she waits at the nest she dithers over which egg is hers and her thought cloud sways, each on a clock of
    // its own, so a tap finds her at any moment of them. The tap's own frame passes before it is drawn, so the first
    // step that shows holds two frames of her turn to the eggs.
    std::set<std::string> faults;
    for (int round = 0; round < 100; ++round) {
        tests::Reader book(tests::Page::Chapter1);
        const Clip& ovi = book.clip("ovibt1");
        while (ovi.playing()) book.wait(1);
        book.tap("ovibt1/ovi1btn");
        book.wait(1);
        while (ovi.playing()) book.wait(1);
        book.wait(round);
        tapWatched(book, ovi, "ovibt1/ovi2btn", faults);
    }
    EXPECT_TRUE(faults.empty()) << *faults.begin();
}

/// Waits until Cap, Pip and Mother, who start on chapter 3's page together, all stand at rest, so that Cap takes a tap.
void waitTillChapter3Rests(tests::Reader& book) {
    while (book.clip("tvcapbt1").playing() || book.clip("vupibt1").playing() || book.clip("tvmombt2").playing()) {
        book.wait(1);
    }
}

TEST(Chapter3, CapHopsRoundWithoutAPopAtAnyMomentOfHisRest) {
    // He breathes, blinks, glances and swishes his tail on clocks of their own while he rests, so a tap finds him at
    // any moment of each. The tap's own frame passes before it is drawn, so the first step that shows holds two frames
    // of the crouch before his hop round.
    std::set<std::string> faults;
    tests::Reader book(tests::Page::Chapter3);
    const Clip& cap = book.clip("tvcapbt1");
    for (int round = 0; round < 60; ++round) {
        waitTillChapter3Rests(book);
        book.wait(round * 7 % 113);
        tapWatched(book, cap, "tvcapbt1/tvcap1btn", faults);
    }
    EXPECT_TRUE(faults.empty()) << *faults.begin();
}

TEST(Chapter3, CapsTailSwingsRoundBehindHimAsHeHopsRound) {
    // Turned towards us in the air, he is drawn in views with a tail of their own behind him. Where it stuck out on
    // one side of him in one frame and on his other side in the next, a child saw it swap sides; it must pass behind
    // him instead, hidden for a frame or more at the front.
    constexpr double kShowsPastHim = 0.02;
    tests::Reader book(tests::Page::Chapter3);
    waitTillChapter3Rests(book);
    book.tap("tvcapbt1/tvcap1btn");
    const auto& figure = dynamic_cast<const timeline::Figure&>(book.object("tvcapbt1/cap"));
    const double height = figure.stageBounds().value_or(Rect{}).height;
    ASSERT_GT(height, 300);
    // Which side of him the tail shows on: -1 left, 1 right, 0 neither (hidden behind him, or not in a view).
    int was = 0;
    int views = 0;
    std::vector<int> swaps;
    for (int frame = 0; frame < 400 && book.frame("tvcapbt1") < 236; ++frame, book.wait(1)) {
        std::optional<Rect> tail;
        std::optional<Rect> him;
        forEachPieceInSight(figure, 1, [&](const DisplayObject& piece, const Rect& box) {
            if (piece.name() == "view-tail") tail = box;
            if (piece.name() == "view") him = box;
        });
        int side = 0;
        if (tail && him) {
            ++views;
            if (him->left - tail->left > kShowsPastHim * height) side = -1;
            if (tail->right() - him->right() > kShowsPastHim * height) side = side == 0 ? 1 : 0;
        }
        if (side != 0 && was == -side) swaps.push_back(book.frame("tvcapbt1"));
        was = side;
    }
    EXPECT_GE(views, 10);
    EXPECT_TRUE(swaps.empty()) << "his tail swaps sides in a frame at " << testing::PrintToString(swaps);
}

TEST(Chapter5, MotherThrowsUpHerArmsInAnEvenSwing) {
    // Her hooray as the triceratops smashes the boulder. Swung up in two or three frames, her bill and arms leapt more
    // than a twentieth of her height in one, which a child sees as a jerk and the pop check lets by, since the frames
    // beside it are fast too.
    constexpr double kMostOfHerHeight = 0.06;
    tests::Reader book(tests::Page::Chapter5);
    book.wait(300);
    book.tap("tribt2/tri2btn");
    const auto& mother = dynamic_cast<const timeline::Figure&>(book.object("tvcapbt3/mother"));
    const double height = mother.stageBounds().value_or(Rect{}).height;
    ASSERT_GT(height, 300);
    std::map<const DisplayObject*, Rect> before;
    double most = 0;
    std::string fastest;
    int frames = 0;
    for (; book.frame("tvcapbt3") < 432; book.wait(1)) {
        const bool cheering = book.frame("tvcapbt3") >= 394;
        for (const auto& piece : mother.children()) {
            const auto box = piece->stageBounds();
            if (!box) continue;
            if (const auto was = before.find(piece.get()); cheering && was != before.end()) {
                const Rect& from = was->second;
                const double moved = edgeMove(from, *box);
                if (moved > most) {
                    most = moved;
                    fastest = piece->name() + " on frame " + std::to_string(book.frame("tvcapbt3"));
                }
            }
            before[piece.get()] = *box;
        }
        frames += cheering ? 1 : 0;
    }
    EXPECT_GT(frames, 30);
    EXPECT_LE(most, kMostOfHerHeight * height) << fastest;
}

/// Watches every frame of the clips that draw figures while the book plays, each from when it first shows: the
/// outermost that holds a figure itself, so that a film is watched for each of its cast.
class Watched {
public:
    /// Those named in `characters` are watched as characters, and the rest as scenery.
    Watched(tests::Reader& book, std::set<std::string> characters) : book_(book), characters_(std::move(characters)) {
        discover(book.stage().root());
        crowd_.watchOwnFigures(book.stage().root());
    }

    void tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            book_.tick();
            discover(book_.stage().root());
            for (Onlooker& onlooker : onlookers_) onlooker.look();
            crowd_.look();
        }
    }
    void tap(std::string_view button) {
        book_.tap(button);
        for (Onlooker& onlooker : onlookers_) onlooker.noticeTap();
    }

    void tellIdleMarks() { crowd_.tellIdleMarks(Crowd::Lines::CarriedOnlyHere); }
    void frameShots() { crowd_.frameShots(); }

    std::set<std::string> faults;

private:
    void discover(const Clip& parent) {
        for (const auto& child : parent.children()) {
            const auto* clip = dynamic_cast<const Clip*>(child.get());
            if (clip == nullptr || !drawsAFigure(*clip)) continue;
            const bool holdsOne = std::ranges::any_of(clip->children(), [](const auto& each) {
                return dynamic_cast<const timeline::Figure*>(each.get()) != nullptr;
            });
            if (!holdsOne) {
                discover(*clip);
                continue;
            }
            if (std::ranges::any_of(seen_, [&](const auto& ref) { return ref.get() == clip; })) continue;
            seen_.emplace_back(clip);
            const bool character = characters_.contains(clip->name());
            onlookers_.emplace_back(*clip, faults, character ? Onlooker::Kind::Character : Onlooker::Kind::Scenery);
            if (character) {
                crowd_.watch(*clip);
            } else {
                crowd_.watchScenery(*clip);
            }
        }
    }

    tests::Reader& book_;
    std::set<std::string> characters_;
    std::vector<timeline::Ref<const Clip>> seen_;
    std::vector<Onlooker> onlookers_;
    Crowd crowd_{book_.stage(), faults};
};

TEST(Films, NobodyJumpsOrFreezes) {
    struct Film {
        tests::Page page;
        int frames;
        /// Who acts in the film as a character besides the chapter's cast.
        std::set<std::string> alsoActing;
    };
    const std::vector<Film> films{
        {tests::Page::Film1, 980, {"lilac", "apricot", "pink", "blue"}},
        {tests::Page::Film2, 559, {}},
        {tests::Page::Film3, 591, {}},
        {tests::Page::Film4, 664, {}},
        {tests::Page::Film5, 1212, {}},
    };
    for (std::size_t number = 0; number < films.size(); ++number) {
        tests::Reader book(films[number].page);
        std::set<std::string> cast = films[number].alsoActing;
        for (const chapters::Role& role : chapters::rolesOf(static_cast<int>(number) + 1)) {
            if (acts(role)) cast.emplace(role.instance);
        }
        Watched film(book, cast);
        film.frameShots();
        film.tick(films[number].frames - 1);
        film.tellIdleMarks();
        report(film.faults, "film " + std::to_string(number + 1));
    }
}

TEST(Gallery, NobodyJumpsOrFreezesInATrick) {
    const std::vector<std::string> cast{"ankylmbt1", "trimbt1", "ovimbt1", "bronmbt1", "tvmbt1"};
    tests::Reader book(tests::Page::Gallery);
    Watched gallery(book, {cast.begin(), cast.end()});
    gallery.tick(40);
    for (const std::string& performer : cast) {
        gallery.tap(performer);
        gallery.tick(120);
    }
    gallery.tellIdleMarks();
    report(gallery.faults, "gallery");
}

}  // namespace
}  // namespace fern
