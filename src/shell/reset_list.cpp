/*
 * Keeps the clips of all five chapters in one table and, for the list it is applied to, walks that
 * table in order and halts the matching clips found on the root.
 */
#include "shell/reset_list.h"

#include <array>
#include <string_view>

namespace fern::shell {
namespace {

/// Rewind also stops the clip, on frame 1.
enum Operation { Rewind, Stop };
// A film's list passes over PageOnly entries, so the root is not asked for them there.
enum Presence { PageAndFilm, PageOnly };

struct Entry {
    int chapter;
    std::string_view instance;
    Operation operation;
    // An entry that names no presence counts for both the page and its film.
    Presence presence = PageAndFilm;
};

constexpr auto kEntries = std::to_array<Entry>({
    {1, "bgm1", Rewind, PageOnly},
    {1, "rhambt1", Rewind},
    {1, "dragonfbt1", Rewind},
    {1, "ovibt1", Stop},
    {1, "treebracbt1", Stop},
    {1, "treebracbt3", Stop},
    {1, "tvmom1bt", Rewind},

    {2, "bgm2", Rewind, PageOnly},
    {2, "tvmom1bt1", Rewind},
    {2, "tree1bt", Rewind, PageOnly},
    {2, "tree2bt", Rewind, PageOnly},
    {2, "tree4bt", Rewind, PageOnly},
    {2, "tree5bt", Rewind, PageOnly},
    {2, "egg3bt1", Rewind},
    {2, "egg2bt1", Rewind},
    {2, "egg1bt1", Rewind},
    {2, "tvneigh1bt1", Stop},
    {2, "tvneigh2bt1", Stop},

    {3, "bgm3", Rewind, PageOnly},
    {3, "tvbabybt3", Stop},
    {3, "tvbabybt1", Stop},
    {3, "tvcapbt1", Rewind},
    {3, "tvmombt2", Rewind},
    {3, "tvneighbt1", Stop},
    {3, "tvneighbt2", Stop},
    {3, "vupibt1", Stop},

    {4, "bgm4", Rewind, PageOnly},
    {4, "ankylbt1", Stop},
    {4, "tribt1", Stop},
    {4, "rapbt1", Rewind},
    {4, "vupibt2", Rewind},
    {4, "rapbt2", Rewind},

    {5, "bgm5", Rewind, PageOnly},
    {5, "bigterribt2", Rewind},
    {5, "bronbt1", Rewind},
    {5, "ankylbt2", Rewind},
    {5, "tribt2", Rewind},
    {5, "vupibt3", Rewind},
    {5, "tvcapbt3", Rewind},
    {5, "grassbt1", Rewind},
    {5, "grassbt2", Rewind},
    {5, "grassbt3", Rewind},
});

}  // namespace

void ResetList::apply(const timeline::Clip& root) const {
    for (const Entry& entry : kEntries) {
        // Chapter 2 has 11 entries, 5 of them PageOnly, so pageOf(2) halts up to 11 clips and
        // filmOf(2) up to 6. Chapter 0 matches no entry, which makes kNoReset do nothing.
        if (entry.chapter != chapter || (film && entry.presence == PageOnly)) continue;
        timeline::Clip* clip = root.expectChild(entry.instance);
        // One absent clip does not keep the rest from being halted.
        if (clip == nullptr) continue;
        if (entry.operation == Rewind) {
            clip->stopAt(1);
        } else {
            // Unlike a rewind, this leaves the clip on the frame it has reached.
            clip->stop();
        }
    }
}

}  // namespace fern::shell
