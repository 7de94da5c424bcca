/*
 * Gives the timeline tests a stage that they can fill by hand and step tick by tick. A test builds
 * layers with the static helpers, puts them in symbols with define(), and calls open(), which
 * shows the symbol defined last. The fixture is itself the stage's speaker, so sounds land in the
 * same log as notes and debug lines, and their order can be compared. Since complaints land there
 * too, comparing the whole log also catches an unexpected one.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "timeline/stage.h"

namespace fern::timeline {

using Lines = std::vector<std::string>;

/// A stage with a hand-made library. Whatever is heard, complained of or noted goes into one log.
class SmallStage : public testing::Test, public Speaker {
protected:
    // This picture must stay at index 0, where square() looks for it. Fixtures that need more
    // pictures add them behind it.
    SmallStage() { library.pictures.push_back({"square", {}, {0, 0, 100, 100}}); }

    // The default last frame, 99, is beyond the end of the symbols in these tests, so the layer
    // lasts as long as its symbol.
    static Layer layer(std::string name, Layer::Kind kind, int source, int first = 1, int last = 99) {
        Layer made;
        made.name = std::move(name);
        made.kind = kind;
        made.source = source;
        made.first = first;
        made.last = last;
        return made;
    }
    static Layer square(std::string name, int first = 1, int last = 99) {
        return layer(std::move(name), Layer::Kind::Picture, 0, first, last);
    }
    static Layer nested(std::string name, int symbol, int first = 1, int last = 99) {
        return layer(std::move(name), Layer::Kind::Clip, symbol, first, last);
    }
    // Takes and returns the layer by value, so calls can be nested and the layer passed in stays
    // as it was.
    static Layer with(Layer layer, Place place, std::vector<Curve::Key> keys) {
        layer.place[static_cast<std::size_t>(place)].keys = std::move(keys);
        return layer;
    }

    /// Returns its index. All symbols are defined before the stage is opened.
    int define(std::string name, int frames, std::vector<Layer> layers = {}) {
        Symbol& symbol = library.symbols.emplace_back();
        symbol.name = std::move(name);
        symbol.frames = frames;
        symbol.layers = std::move(layers);
        return static_cast<int>(library.symbols.size()) - 1;
    }
    /// Gives the symbol a class whose constructor does this.
    void construct(const std::string& symbol, const std::function<void(Clip&)>& setUp) {
        stage.addClasses({{symbol, [setUp] {
                               // Runs for each object made of this symbol, so setUp is kept by
                               // copy and must not rely on locals that are gone by then.
                               auto made = std::make_shared<Clip>();
                               setUp(*made);
                               return made;
                           }}});
    }
    /// The symbol defined last is the root's.
    void open() { stage.open(root, library.symbols.back().name); }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) stage.tick();
    }
    Clip& clip(std::string_view name) const { return *root->child<Clip>(name); }
    Lines childNames() const {
        Lines names;
        for (const auto& child : root->children()) names.push_back(child->name());
        return names;
    }

    std::function<void()> note(const std::string& line) {
        return [this, line] { log.push_back(line); };
    }
    Handler noting(const std::string& line) { return {this, line, note(line)}; }
    // Empties the log as it returns it, so that the next check sees only what came after.
    Lines takeLog() { return std::exchange(log, {}); }

    void playEffect(const Sound& sound, SoundSource /*source*/, Variation variation) override {
        log.push_back(sound.name);
        variations.push_back(variation);
    }
    void keepReady(std::span<const Sound* const> effects) override {
        // Adds an entry even if there is nothing to make ready, so that the entries match the
        // calls one to one.
        Lines& names = readied.emplace_back();
        for (const Sound* effect : effects) names.push_back(effect->name);
    }
    void startTune(const Sound& sound) override { log.push_back("start " + sound.name); }
    void stopTune(const Sound& sound) override { log.push_back("stop " + sound.name); }
    void stopAll() override { log.emplace_back("silence"); }

    Lines log;
    std::vector<Variation> variations;
    /// What each page that opened made ready.
    std::vector<Lines> readied;
    Library library;
    // Must come after the log and the library, which it refers to: members are built in this order
    // and destroyed in reverse.
    Stage stage{library, *this, {.debug = [this](std::string_view line) { log.emplace_back(line); }}};
    std::shared_ptr<Clip> root = std::make_shared<Clip>();
};

}  // namespace fern::timeline
