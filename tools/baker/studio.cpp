/*
 * Turns the YAML definitions below the assets folder into one finished library. Construction reads
 * them all, then builds a puppet for each rig that has a drawing and a plan for each clip; `bake`
 * finishes the plans, strings the scenes' pages into one root timeline, bakes the pictures and
 * checks the staging. Clips and rigs refer to each other by number, so the order of `clips_` and
 * `puppets_` must stay that of the library's symbols and rigs.
 */
#include "baker/studio.h"

#include <algorithm>

#include "baker/clip_plan.h"
#include "baker/staging.h"

namespace fern::baker {
namespace {

using timeline::Layer;
using timeline::Symbol;

void delay(timeline::Curve& curve, int frames) {
    // A curve without keys stays without, so a clip layer that has no `shownFrame` still plays on
    // its own.
    for (auto& key : curve.keys) key.frame += static_cast<float>(frames);
}

/// Puts a page's layers directly on the root, after the frames that it has so far.
void append(const Symbol& page, Symbol& root) {
    // Carriers are indices into their own symbol's layers, so they shift by what the root held
    // before this page: with 5 layers there, carrier 2 becomes 7. A negative one means no carrier
    // and stays.
    const int firstLayer = static_cast<int>(root.layers.size());
    // Works on copies, since the page's own symbol stays in the library with its frames counted
    // from 1.
    for (Layer layer : page.layers) {
        layer.first += root.frames;
        layer.last += root.frames;
        if (layer.carrier >= 0) layer.carrier += firstLayer;
        for (auto& curve : layer.place) delay(curve, root.frames);
        for (auto& each : layer.pose) delay(each.curve, root.frames);
        for (auto& each : layer.loops) delay(each.curve, root.frames);
        delay(layer.shownFrame, root.frames);
        root.layers.push_back(std::move(layer));
    }
    for (timeline::Cue cue : page.cues) {
        cue.frame += root.frames;
        root.cues.push_back(std::move(cue));
    }
    // What the page's own script marks is marked on the book, where its layers now are.
    for (timeline::StagingMark mark : page.staging) {
        mark.first += root.frames;
        mark.last += root.frames;
        root.staging.push_back(std::move(mark));
    }
    // Comes last, as every shift above needs the length before this page: after 40 frames, a layer
    // on 1-10 lands on 41-50.
    root.frames += page.frames;
}

}  // namespace

DefinitionsOfTheBook readDefinitions(const std::filesystem::path& assets) {
    DefinitionsOfTheBook book;
    for (const auto& path : filesBelow(assets, ".yaml")) {
        const Node file = Node::load(path);
        file.allowOnly({"clips", "rigs", "scenes"});
        // An emptied file would otherwise be told of only where others use what it held.
        if (std::ranges::all_of(file.entries(), [](const Node& section) { return section.items().empty(); })) {
            file.refuse("this file holds nothing: give it clips, rigs or scenes, or remove it");
        }
        for (const Node& section : file.entries()) {
            if (section.key() == "scenes") {
                book.scenes = section.items();
                continue;
            }
            for (const Node& each : section.entries()) (section.key() == "rigs" ? book.rigs : book.clips).add(each);
        }
    }
    return book;
}

Studio::Studio(const std::filesystem::path& assets, std::vector<timeline::Sound> sounds)
    : drawings_(assets), sounds_(std::move(sounds)), book_(readDefinitions(assets)) {
    for (const auto& [name, definition] : book_.rigs.all()) {
        definition.allowOnly({"like", "with", "drawing", "height", "centre", "parts", "marks", "life", "poses",
                              "actions", "colours", "swap"});
        const std::vector<Node> lineage = book_.rigs.lineage(name, definition.origin());
        // A rig with no drawing, its own or inherited, gets no puppet and so no number;
        // `rigNumber` refuses it as unknown.
        if (inherited(lineage, "drawing") != nullptr) puppets_.push_back(std::make_unique<Puppet>(lineage, pictures_));
    }
    // Each plan receives this studio while it is still under construction, so the puppets must be
    // there already for `rigNumber` to find them.
    for (const auto& [name, definition] : book_.clips.all()) {
        clips_.push_back(std::make_unique<ClipPlan>(definition, *this));
    }
}

Studio::~Studio() = default;

int Studio::rigNumber(const Node& name) const {
    const auto found =
        std::ranges::find_if(puppets_, [&](const auto& puppet) { return puppet->name() == name.text(); });
    if (found == puppets_.end()) name.refuse("unknown rig '" + name.text() + "'");
    return static_cast<int>(found - puppets_.begin());
}

// Counts in the definitions and not in `clips_`, which is filled in the same order but is still
// incomplete while the plans are being made.
int Studio::symbolNumber(const std::string& name, const Origin& user) const {
    const auto& all = book_.clips.all();
    return static_cast<int>(std::distance(all.begin(), all.find(book_.clips.named(name, user).key())));
}

void Studio::expectSound(const std::string& name, bool tune, const Origin& user) const {
    if (std::ranges::none_of(sounds_, [&](const auto& sound) { return sound.name == name && sound.tune == tune; })) {
        throw Mistake(user, std::string(tune ? "unknown tune '" : "unknown sound '") + name + "'");
    }
}

// Walks depth first, with `path` holding the clips from the start down to this one. If A holds B
// and B holds A, the path is A, B when A turns up again, and the error points to where B includes
// it. A clip is cleared only after everything inside it, so one shared by many is walked once.
void Studio::refuseNesting(int clip, std::vector<int>& path, std::vector<bool>& cleared) const {
    if (cleared[clip]) return;
    path.push_back(clip);
    for (const auto& [inner, origin] : clips_[clip]->nestedClips()) {
        if (std::ranges::find(path, inner) != path.end()) {
            throw Mistake(origin, "the clip '" + clips_[inner]->name() + "' contains itself");
        }
        refuseNesting(inner, path, cleared);
    }
    path.pop_back();
    cleared[clip] = true;
}

Symbol Studio::bindRoot(const std::vector<Symbol>& symbols, std::vector<int>& pages) const {
    Symbol root;
    root.name = "RootTimeline";
    root.frames = 0;
    for (const Node& scene : book_.scenes) {
        scene.allowOnly({"name", "pages", "softer"});
        const int first = root.frames + 1;
        for (const Node& name : scene["pages"].items()) {
            pages.push_back(symbolNumber(name.text(), name.origin()));
            const Symbol& page = symbols[pages.back()];
            // `append` carries over only layers, cues and staging marks, so a tune or hit shape on
            // the page itself would be lost on the root.
            if (!page.tune.empty() || !page.hit.empty()) {
                name.refuse("the page '" + page.name + "' must give its tune and hit shape to one of its layers");
            }
            append(page, root);
        }
        // With 40 frames before it and pages of 30 and 20, a scene starts on 41 and lasts 90 - 41
        // + 1 = 50 frames.
        root.scenes.push_back(
            {scene["name"].text(), first, root.frames - first + 1, static_cast<float>(scene.numberOr("softer", 0))});
    }
    return root;
}

timeline::Library Studio::bake(const Folders& folders) {
    std::vector<int> path;
    std::vector<bool> cleared(clips_.size());
    // Runs before any plan is finished, so that a clip containing itself is reported first.
    for (int clip = 0; clip < std::ssize(clips_); ++clip) refuseNesting(clip, path, cleared);

    timeline::Library library;
    for (const auto& clip : clips_) library.symbols.push_back(clip->finish());
    MarkOrigins origins;
    for (int clip = 0; clip < std::ssize(clips_); ++clip) {
        std::vector<timeline::StagingMark>& marks = library.symbols[clip].staging;
        origins.push_back(clips_[clip]->markOrigins());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Origin& origin = origins.back()[i];
            const std::filesystem::path file = std::filesystem::path(origin.file).lexically_relative(folders.assets);
            // Filled in before `bindRoot` copies the marks, so those on the root say where they
            // were written too.
            marks[i].where = file.generic_string() + ":" + std::to_string(origin.line);
        }
    }
    std::vector<int> pages;
    // The root goes after all the clips to leave their numbers alone. It has no entry in
    // `origins`, so `checkStaging` judges the marks on their clips and not again on the root.
    if (!book_.scenes.empty()) library.symbols.push_back(bindRoot(library.symbols, pages));
    for (const auto& puppet : puppets_) {
        for (const WrittenCue& cue : puppet->cues()) expectSound(cue.sound, false, cue.origin);
    }

    // The pictures come last, since they are slow and most mistakes are elsewhere.
    BakedPictures baked = pictures_.bake(folders);
    // The puppets need the baked pictures, so they finish before these are moved into the library.
    for (const auto& puppet : puppets_) library.rigs.push_back(puppet->finish(baked));
    library.pictures = std::move(baked.pictures);
    library.sounds = sounds_;

    // The staging marks are checked against where the figures are drawn.
    checkStaging(library, pages, origins);
    return library;
}

}  // namespace fern::baker
