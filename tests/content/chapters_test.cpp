#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

struct Chapter {
    tests::Page page;
    std::vector<std::string> cast;
};

const std::vector<Chapter> kChapters{
    {tests::Page::Chapter1,
     {"tvmom1bt", "ovibt1", "rhambt1", "dragonfbt1", "eggbt1", "eggbt2", "eggbt3", "eggbt4", "treebracbt1",
      "treebracbt3"}},
    {tests::Page::Chapter2,
     {"tvmom1bt1", "egg1bt1", "egg2bt1", "egg3bt1", "tree1bt", "tree2bt", "tree4bt", "tree5bt", "tvneigh1bt1",
      "tvneigh2bt1"}},
    {tests::Page::Chapter3,
     {"tvcapbt1", "vupibt1", "tvmombt2", "tvbabybt1", "tvbabybt3", "tvneighbt1", "tvneighbt2", "tvneighbt3"}},
    {tests::Page::Chapter4, {"vupibt2", "rapbt1", "rapbt2", "tribt1", "ankylbt1"}},
    {tests::Page::Chapter5, {"tvcapbt3", "vupibt3", "tribt2", "ankylbt2", "bronbt1", "bigterribt2", "grassbt3"}},
};

/// A patient child taps whatever can be tapped, in a seeded order, until every segment has been seen many times.
class PlayedChapter : public testing::TestWithParam<int> {
protected:
    static const Chapter& chapter() { return kChapters[GetParam() - 1]; }

    PlayedChapter() {
        book_.tick(40);
        for (const std::string& name : chapter().cast) {
            cast_.push_back(&book_.clip(name));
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
    tests::Reader book_{chapter().page};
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
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Chapter, PlayedChapter, testing::Range(1, 6), testing::PrintToStringParamName());

}  // namespace
}  // namespace fern
