/*
 * Runs the display tree: it makes clips from symbols, advances them tick by tick, and answers what
 * to draw and what a press would hit. Each tick first fixes who takes part, then runs the scripts
 * inside `perform`, whose outermost call flushes the sounds, and last frees what was removed.
 * Random numbers come from seeded engines, so that runs can be repeated.
 */
#include "timeline/stage.h"

#include <random>
#include <stdexcept>

#include "timeline/timer.h"

namespace fern::timeline {

RandomSource seededRandom(std::uint32_t seed) {
    // The engine is the same everywhere, but the standard's distributions are not.
    return [engine = std::mt19937(seed)]() mutable {
        // Dividing by the maximum plus one, 4294967296, keeps the result below 1 even for the
        // engine's largest number.
        return static_cast<double>(engine()) / (static_cast<double>(std::mt19937::max()) + 1);
    };
}

void addClass(ClipClasses& classes, std::string_view symbol, ClipClasses::mapped_type make) {
    // `emplace` leaves an existing entry alone and reports false.
    if (!classes.emplace(symbol, std::move(make)).second) {
        throw std::logic_error("two classes for the symbol " + std::string(symbol));
    }
}

void addClasses(ClipClasses& classes, const ClipClasses& more) {
    // If one of them throws, those added before it stay.
    for (const auto& [symbol, make] : more) addClass(classes, symbol, make);
}

namespace {

/// The sounds vary from a stream of their own, seeded once from the book's, so that how often an effect plays never
/// changes what a game rolls next.
RandomSource streamOfItsOwn(const RandomSource& random) {
    constexpr double kSeeds = 4294967296.0;
    // A number from 0 up to but not including 1 becomes a seed that fits 32 bits: 0.5 gives
    // 2147483648. This takes one number from the book's stream.
    return seededRandom(static_cast<std::uint32_t>(random() * kSeeds));
}

}  // namespace

// `options_` is declared before `mixer_` and so is filled first. The mixer must read the member,
// as the parameter has been moved from.
Stage::Stage(const Library& library, Speaker& speaker, StageOptions options)
    : library_(library),
      options_(std::move(options)),
      mixer_(library, speaker, options_.debug, streamOfItsOwn(options_.random)) {}

Stage::~Stage() = default;

void Stage::open(std::shared_ptr<Clip> root, std::string_view symbol) {
    // Looked up before anything changes, so that an unknown symbol leaves the old root in place.
    const Symbol& found = symbolNamed(symbol);
    root_ = std::move(root);
    soundtrack_.watchScenes(*root_);
    perform([&] {
        root_->bind(*this, found);
        root_->setStage(*this, true);
        root_->announce();
        root_->arrive();
    });
}

std::shared_ptr<Clip> Stage::makeClip(std::string_view symbol) {
    std::shared_ptr<Clip> clip = instantiate(symbolNamed(symbol));
    // Called from a script, this is nested, and the clip's sounds wait for the outermost action to
    // end.
    perform([&] { clip->arrive(); });
    return clip;
}

const Symbol& Stage::symbolNamed(std::string_view name) const {
    const Symbol* symbol = library_.symbol(name);
    if (symbol == nullptr) throw std::runtime_error("the content has no clip " + std::string(name));
    return *symbol;
}

// Makes and binds the clip but does not let it arrive; `makeClip` does that itself.
std::shared_ptr<Clip> Stage::instantiate(const Symbol& symbol, int frame) {
    const auto found = classes_.find(symbol.name);
    std::shared_ptr<Clip> clip = found != classes_.end() ? found->second() : std::make_shared<Clip>();
    clip->bind(*this, symbol, frame);
    return clip;
}

void Stage::tick() {
    // Counted before the scripts run, so that a timer started during this tick measures its time
    // from this tick.
    ++ticks_;
    clips_.clear();
    frameListeners_.clear();
    if (root_) gather(*root_);
    tweens_.beginTick();
    std::erase_if(timers_, [](const Ref<Timer>& timer) { return !timer; });
    const std::size_t timerCount = timers_.size();

    perform([&] {
        // Plain pointers suffice here, because removed objects are held in `removed_` until the
        // scripts are done.
        for (Clip* clip : clips_) clip->advance();
        for (const auto& [object, mark] : frameListeners_) {
            object->notify({.kind = Event::EachFrame, .target = object}, mark);
        }
        tweens_.step();
        // By index, since a callback may make timers.
        for (std::size_t i = 0; i < timerCount; ++i) {
            if (timers_[i]) timers_[i]->fireIfDue();
        }
        pointer_.pullDragged();
    });
    // One by one, since a destructor may remove something else.
    while (!removed_.empty()) {
        // Taken off the list before it dies at the end of this round, so that its destructor finds
        // the list in order and whatever it adds is freed too.
        const std::shared_ptr<DisplayObject> last = std::move(removed_.back());
        removed_.pop_back();
    }
}

void Stage::gather(DisplayObject& object) {
    // A parent is listed before its children, which gives the order in which clips advance.
    if (Clip* clip = object.asClip()) clips_.push_back(clip);
    if (object.listensTo(Event::EachFrame)) frameListeners_.push_back({&object, object.mark()});
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children_) gather(*child);
    }
}

void Stage::draw(DrawList& list) const {
    list.clear();
    const DisplayObject* root = root_.get();
    if (root != nullptr && root->shows()) root->paint(list, root->matrix(), root->tint());
}

DisplayObject* Stage::hitTest(Point point) const {
    DisplayObject* root = root_.get();
    if (root == nullptr || !root->visible() || !Rect{0, 0, kStageWidth, kStageHeight}.contains(point)) return nullptr;
    DisplayObject* found = root->pick(root->matrix().inverse().apply(point));
    // A plain button is pressed as a whole: what is inside it changes under the finger.
    for (DisplayObject* object = found; object != nullptr; object = object->parent()) {
        // The walk goes on up to the root, so of nested plain buttons the outermost wins.
        if (const Clip* clip = object->asClip(); clip != nullptr && clip->isPlainButton()) found = object;
    }
    return found;
}

}  // namespace fern::timeline
