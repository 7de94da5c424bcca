#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "chapters/cast.h"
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

/// Whether a child watches it act: the set, the music and what the page's own script moves are not watched.
bool acts(const chapters::Role& role) {
    return role.kind == chapters::Role::Character || role.kind == chapters::Role::Loop;
}

/// What is seen to pop, turn thin, jump or freeze and is not mended yet: the start of each such fault. Strike out what
/// is mended; nothing may be added.
const std::set<std::string, std::less<>> kNotYetMended{
    "ankylbt2 on frame 329: ankyl pops",
    "ankylbt2 on frame 631: ankyl pops",
    "ankylbt2 on frame 681: ankyl pops",
    "ankylbt2 on frame 683: ankyl pops",
    "bigterribt2 on frame 43: bigterribt2/thorn pops",
    "film 3: tvneighbt1 on frame 304: it pops",
    "film 5: bigterribt2 on frame 37: bigterribt2/thorn pops",
    "film 5: bigterribt2 on frame 43: bigterribt2/thorn pops",
    "film 5: bronbt1 on frame 294: bron pops",
    "film 5: bronbt1 on frame 297: bron pops",
    "film 5: grassbt3 on frame 1: has held still for a second",
    "film 5: tvcapbt3 on frame 1968: apricot pops",
    "film 5: tvcapbt3 on frame 1968: cap pops",
    "film 5: tvcapbt3 on frame 1968: lilac pops",
    "film 5: tvcapbt3 on frame 1968: mother pops",
    "film 5: tvcapbt3 on frame 1968: pink pops",
    "film 5: vupibt3 on frame 457: vupibt3/thorn is drawn thin",
    "tribt1 on frame 127: tri pops",
    "tvneighbt1 on frame 304: it pops",
    "tvneighbt3 on frame 3: it pops",
    "vupibt1 on frame 109: pip pops",
    "vupibt3 on frame 457: vupibt3/thorn is drawn thin",
};

void report(const std::set<std::string>& faults, const std::string& where = {}) {
    for (const std::string& fault : faults) {
        const std::string told = where + fault;
        const auto known = kNotYetMended.upper_bound(told);
        if (known == kNotYetMended.begin() || !told.starts_with(*std::prev(known))) ADD_FAILURE() << told;
    }
}

/// A patient child taps whatever can be tapped, in a seeded order, until every segment has been seen many times.
class PlayedChapter : public testing::TestWithParam<int> {
protected:
    PlayedChapter() {
        book_.tick(40);
        for (const chapters::Role& role : chapters::rolesOf(GetParam())) {
            if (!acts(role)) continue;
            cast_.push_back(&book_.clip(role.instance));
            onlookers_.emplace_back(*cast_.back(), faults);
        }
    }

    void tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            book_.tick();
            for (Onlooker& onlooker : onlookers_) onlooker.look();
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

    std::set<std::string> faults;

private:
    tests::Reader book_{kPages[GetParam() - 1]};
    std::vector<const Clip*> cast_;
    std::vector<Onlooker> onlookers_;
};

TEST_P(PlayedChapter, NobodyJumpsOrFreezesAndEveryTapIsEasyAndHeard) {
    std::mt19937 random(1);
    for (int taps = 0; taps < 250; ++taps) {
        tick(static_cast<int>(random() % 140));
        const auto shown = buttons();
        if (!shown.empty()) tap(*shown[random() % shown.size()]);
    }
    report(faults);
}

INSTANTIATE_TEST_SUITE_P(Chapter, PlayedChapter, testing::Range(1, 6), testing::PrintToStringParamName());

/// Watches every frame of some clips, by name, while the book plays.
class Watched {
public:
    Watched(tests::Reader& book, const std::vector<std::string>& cast) : book_(book) {
        for (const std::string& name : cast) onlookers_.emplace_back(book.clip(name), faults);
    }

    void tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            book_.tick();
            for (Onlooker& onlooker : onlookers_) onlooker.look();
        }
    }
    void tap(std::string_view button) {
        book_.tap(button);
        for (Onlooker& onlooker : onlookers_) onlooker.noticeTap();
    }

    std::set<std::string> faults;

private:
    tests::Reader& book_;
    std::vector<Onlooker> onlookers_;
};

TEST(Films, NobodyJumpsOrFreezes) {
    struct Film {
        tests::Page page;
        int frames;
        std::vector<std::string> alsoWatched;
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
        std::vector<std::string> cast = films[number].alsoWatched;
        for (const chapters::Role& role : chapters::rolesOf(static_cast<int>(number) + 1)) {
            if (acts(role) && book.lookUp(role.instance) != nullptr) cast.emplace_back(role.instance);
        }
        Watched film(book, cast);
        film.tick(films[number].frames - 1);
        report(film.faults, "film " + std::to_string(number + 1) + ": ");
    }
}

TEST(Gallery, NobodyJumpsOrFreezesInATrick) {
    const std::vector<std::string> cast{"ankylmbt1", "trimbt1", "ovimbt1", "bronmbt1", "tvmbt1"};
    tests::Reader book(tests::Page::Gallery);
    Watched gallery(book, cast);
    gallery.tick(40);
    for (const std::string& performer : cast) {
        gallery.tap(performer);
        gallery.tick(120);
    }
    report(gallery.faults);
}

}  // namespace
}  // namespace fern
