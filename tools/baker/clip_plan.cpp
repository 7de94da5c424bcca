/*
 * Turns one written clip into a timeline symbol in two phases. Construction gathers the layers and
 * script lines of the clip's lineage and of the clips it includes, sorts the lines by start, and
 * hands them on to the layers, the camera, or the lists of segments, cues and staging marks.
 * `finish` then runs each layer's lines through a performer, fits curves to what comes out, ties
 * carried layers to their figures and thins the sounds. A layer is performed once, on first
 * demand, and the result is kept, so its lines and the segments must be complete before anything
 * asks for it.
 */
#include "baker/clip_plan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace fern::baker {
namespace {

using timeline::Layer;
using timeline::Place;
using timeline::Point;

// An include at depth 16 is still followed and one at depth 17 is refused, which ends the
// recursion of a clip that includes itself.
constexpr int kDeepestInclude = 16;
/// Footfalls that come closer together than this are heard as one: a crowd that walks together treads as one, and
/// the ear follows the first foot down, not every foot.
constexpr int kOneTread = 6;

/// A sound that the clip made less than this long ago is heard again this much softer than the last time, down to
/// the softest: a film that says or does a thing again and again would otherwise cover its score with it.
constexpr int kRepeatFrames = 3 * timeline::kFramesPerSecond;
constexpr float kRepeatSofter = 3;
constexpr float kSoftestRepeat = 6;

bool isFootfall(std::string_view sound) {
    return sound.starts_with("step-");
}
// The camera starts here and its shift is measured from here.
constexpr Point kMiddle{timeline::kStageWidth / 2, timeline::kStageHeight / 2};

/// The same for every bake, and different for each figure.
int headStartOf(const std::string& name) {
    // Unsigned, because a long name overflows and must wrap. "ab" gives 97 * 31 + 98 = 3105.
    unsigned sum = 0;
    for (const char letter : name) sum = sum * 31 + static_cast<unsigned char>(letter);
    return static_cast<int>(sum % 9973);
}

/// Cuts what follows `separator` off the end of `text`.
std::string cutAfter(std::string& text, char separator) {
    // Only the first separator counts: "lamp:12" cut at ':' leaves "lamp" and returns "12". Text
    // without the separator stays whole and returns "", just as text that ends in it does.
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) return "";
    std::string rest = text.substr(at + 1);
    text.erase(at);
    return rest;
}

}  // namespace

ClipPlan::ClipPlan(const Node& definition, Studio& studio) : studio_(studio) {
    definition.allowOnly(
        {"like", "with", "frames", "layers", "script", "hit", "tune", "plain-button", "touch", "character"});
    const std::vector<Node> lineage = studio.clipDefinitions().lineage(definition.key(), definition.origin());
    symbol_.name = definition.key();
    // Moments and frame count come before `gather`, which needs both to read layers and scripts.
    moments_ = Moments::of(lineage, symbol_.name);
    if (const Node* frames = inherited(lineage, "frames")) symbol_.frames = frames->count();
    if (const Node* hit = inherited(lineage, "hit")) symbol_.hit = readHitShapes(*hit);
    if (const Node* button = inherited(lineage, "plain-button")) symbol_.plainButton = button->flag();
    if (const Node* tune = inherited(lineage, "tune")) {
        studio.expectSound(tune->text(), true, tune->origin());
        symbol_.tune = tune->text();
    }

    std::vector<Line> lines;
    gather(lineage, lines, 0);
    // `addSegment` compares a new segment with the last one only, so the lines must arrive in
    // order of their start.
    sortByStart(lines);
    // This line is always there, so `view` can take a camera with a single line for one that no
    // script moves.
    camera_.lines.push_back({{}, {"move " + std::to_string(kMiddle.x) + " " + std::to_string(kMiddle.y), {}}});
    for (Line& line : lines) direct(std::move(line));

    // Runs after the directing, so that a script line which names an empty layer still finds it
    // before the layer is dropped.
    if (const Node* touch = inherited(lineage, "touch"); touch != nullptr && !touch->flag()) {
        symbol_.hit.clear();
        layers_.remove_if([](const LayerPlan& plan) { return plan.layer.kind == Layer::Kind::Empty; });
        for (LayerPlan& plan : layers_) plan.layer.hit.clear();
    }
}

// Layers of an included clip are put where the include stands, which keeps the order of the list:
// an earlier layer lies behind a later one. Their script lines join this clip's own.
void ClipPlan::gather(const std::vector<Node>& lineage, std::vector<Line>& lines, int depth) {
    for (const Node& definition : lineage) {
        const Node* layers = definition.find("layers");
        for (const Node& layer : layers != nullptr ? layers->items() : std::vector<Node>{}) {
            const Node* include = layer.find("include");
            if (include == nullptr) {
                // An included clip's buttons stand at its own rests, not this one's.
                layers_.push_back(
                    readLayer(layer, symbol_.frames, studio_, depth == 0 ? moments_ : std::optional<Moments>{}));
                continue;
            }
            layer.allowOnly({"include", "with"});
            if (depth > kDeepestInclude) layer.refuse("the clip '" + include->text() + "' contains itself");
            gather(studio_.clipDefinitions().lineage(include->text(), layer.origin(), textsUnder(layer, "with")), lines,
                   depth + 1);
        }
        if (const Node* script = definition.find("script")) {
            // Included scripts are also read against this clip's frame count, since their lines
            // play on its frames.
            std::ranges::move(parseScript(*script, symbol_.frames), std::back_inserter(lines));
        }
    }
}

// The first word decides who gets the line; whatever is no keyword is taken as layer names.
// `rest`, `start` and `end` are keywords only in a clip that has moments.
void ClipPlan::direct(Line line) {
    Words& words = line.words;
    const std::string who = words.next("who acts");
    if (who == "segment") {
        addSegment(line);
    } else if (who == "spawn") {
        addSpawn(line);
    } else if (who == "sound") {
        cues_.push_back({line.span.first, words.next("a sound"), words.origin()});
        words.expectEnd();
    } else if (who == "touch" || who == "step-back") {
        addStagingMark(line, who == "touch");
    } else if (moments_ && (who == "rest" || who == "start" || who == "end")) {
        // A character's moment, which its moments have read already.
    } else if (who == "camera") {
        camera_.lines.push_back(std::move(line));
    } else {
        // "lamp,door" gives both layers a copy of the line, from which the names have already been
        // taken.
        for (const std::string& name : split(who, ',')) layerNamed(name, words.origin()).lines.push_back(line);
    }
}

void ClipPlan::addSegment(Line& line) {
    Words& words = line.words;
    // A character's moments may be given by name, which its moments have read already.
    for (const char* const name : {"start", "rest", "end"}) words.option(name);
    // Gives 0 for an option that is not there. A moment's name is tried before the text is read as
    // a frame.
    const auto frameOption = [&](const std::string& name) {
        const auto text = words.option(name);
        if (!text) return 0;
        if (const auto moment = moments_ ? moments_->frameOf(*text) : std::nullopt) return *moment;
        return parseSpan(*text, symbol_.frames, words.origin()).first;
    };
    Segment segment{line.span, frameOption("from"), frameOption("to"), 8, words.origin()};
    // Without a blend above 0 the 8 from above stays.
    if (const int blend = frameOption("blend"); blend > 0) segment.blend = blend;
    words.expectEnd();
    // Sharing one frame is an overlap too: after 10 to 20, a segment may start at 21 but not at
    // 20.
    if (!segments_.empty() && segments_.back().span.last >= segment.span.first) words.refuse("two segments overlap");
    if (segment.from >= segment.span.first) words.refuse("a segment starts from an earlier frame");

    // A frame on which a segment has settled looks like the frame that it settled into.
    int start = segment.from != 0 ? segment.from : segment.span.first - 1;
    // Goes from the latest segment back, so one pass follows a whole chain. If a segment on 10 to
    // 20 settles into 5, one that begins at 21 without `from` has start 20, meets that segment's
    // end and gets 5. If another segment ends on 5 and settles into 2, it gets 2.
    for (auto earlier = segments_.rbegin(); earlier != segments_.rend(); ++earlier) {
        if (earlier->span.last == start && earlier->to != 0 && earlier->to < start) segment.from = start = earlier->to;
    }
    segments_.push_back(segment);
}

void ClipPlan::addStagingMark(Line& line, bool touch) {
    Words& words = line.words;
    timeline::StagingMark mark{touch ? timeline::StagingMark::Kind::Touch : timeline::StagingMark::Kind::StepBack,
                               line.span.first,
                               line.span.last,
                               words.next("who"),
                               {},
                               {}};
    if (touch) mark.other = words.next("whom it touches");
    words.expectEnd();
    if (mark.one == mark.other) words.refuse("a figure cannot touch itself");
    symbol_.staging.push_back(std::move(mark));
    // Grows together with `symbol_.staging`, so that one index finds a mark and its origin.
    markOrigins_.push_back(words.origin());
}

// Adds a layer that plays another clip once from the line's first frame. The options are taken out
// of the line first, because the words left over are its place.
void ClipPlan::addSpawn(Line& line) {
    Words& words = line.words;
    LayerPlan plan;
    plan.origin = words.origin();
    plan.layer.kind = Layer::Kind::Clip;
    plan.layer.once = true;
    const std::string clip = words.next("a clip");
    plan.layer.source = studio_.symbolNumber(clip, plan.origin);
    // At depth 1 the layer follows the camera in full.
    plan.depth = words.numberOption("depth").value_or(1);

    const std::vector<Node> lineage = studio_.clipDefinitions().lineage(clip, plan.origin);
    const Node* frames = inherited(lineage, "frames");
    const int first = line.span.first;
    // The clip's end cuts it short: 24 frames spawned at 90 in a clip of 100 would run to 113, and
    // stop at 100. A definition without `frames` counts as one frame.
    plan.spans.push_back({first, std::min(symbol_.frames, first + (frames != nullptr ? frames->count() : 1) - 1)});

    auto before = layers_.end();
    if (const auto behind = words.option("behind")) {
        const LayerPlan* named = &layerNamed(*behind, plan.origin);
        // Inserting needs an iterator, and `layerNamed` gives a reference, so the layer is found
        // again by its address. Without `behind` the new layer goes in front of all so far.
        before = std::ranges::find_if(layers_, [&](const LayerPlan& each) { return &each == named; });
    }
    std::string start = words.option("face").value_or("right");
    // Rewrites the spawn as an ordinary line: with `face left` and the words `120 300` left over,
    // it becomes "face left move 120 300".
    start.insert(0, "face ").append(" move");
    while (!words.empty()) start.append(" ").append(words.next("a word"));
    plan.lines.push_back({{first, first}, {start, plan.origin}});
    layers_.insert(before, std::move(plan));
}

LayerPlan& ClipPlan::layerNamed(const std::string& name, const Origin& user) {
    const auto hasName = [&](const LayerPlan& plan) { return plan.layer.name == name; };
    // Layers may share a name as long as nobody uses it; the mistake is raised only when a line or
    // mark asks for it.
    const auto count = std::ranges::count_if(layers_, hasName);
    if (count != 1) {
        throw Mistake(user, symbol_.name + (count == 0 ? " has no layer '" : " has several layers '") + name + "'");
    }
    return *std::ranges::find_if(layers_, hasName);
}

std::vector<std::pair<int, Origin>> ClipPlan::nestedClips() const {
    std::vector<std::pair<int, Origin>> nested;
    for (const LayerPlan& plan : layers_) {
        // Spawned clips are among these. Included ones are not, as their layers were merged into
        // this clip.
        if (plan.layer.kind == Layer::Kind::Clip) nested.emplace_back(plan.layer.source, plan.origin);
    }
    return nested;
}

const Performer& ClipPlan::performed(LayerPlan& plan, const Origin& user) {
    if (plan.performer) {
        // The performer exists but has not finished, so this call came from within its own lines:
        // two layers aim at each other, or one at itself.
        if (!plan.performed) throw Mistake(user, "where '" + plan.layer.name + "' goes depends on where it goes");
        return *plan.performer;
    }
    const Layer& layer = plan.layer;
    // The bound `locate` lets a performer ask for marks of other layers, which can lead back into
    // `performed` before this call returns. A layer that plays once gets no segments.
    Surroundings surroundings{layer.once ? std::vector<Segment>{} : segments_, std::bind_front(&ClipPlan::locate, this),
                              layer.kind == Layer::Kind::Clip ? studio_.clip(layer.source).symbol_.frames : 0};
    // Stored before its lines run, so that a nested call for the same layer sees it and reports
    // the circle instead of recursing for ever.
    Performer& performer = plan.performer.emplace(
        symbol_.frames, layer.kind == Layer::Kind::Figure ? &studio_.puppet(layer.source) : nullptr, surroundings);
    for (const Line& line : plan.lines) performer.perform(line);
    performer.finish(layer.name);
    plan.performed = true;
    return performer;
}

// Takes a mark apart from its end. Without its first character, "street/lamp.top:40(5,-3)" is the
// mark `top` of layer `lamp` in the clip `street`, at frame 40, moved by 5 and -3. Clip, mark
// name, frame and offset may be left out; `later` counts only with a written frame.
Point ClipPlan::locate(const std::string& mark, int frame, int later, const Origin& user) {
    std::string path = mark.substr(1);
    Point offset;
    // The offset goes first, since the point in a number such as 2.5 would otherwise be taken for
    // the one before a mark's name.
    if (std::string shift = cutAfter(path, '('); !shift.empty()) {
        if (!cutAfter(shift, ')').empty()) throw Mistake(user, "the offset comes last in '" + mark + "'");
        const std::string down = cutAfter(shift, ',');
        offset = {parseNumber(shift, user), parseNumber(down, user)};
    }
    const std::string givenFrame = cutAfter(path, ':');
    ClipPlan* clip = this;
    if (const std::string inner = cutAfter(path, '/'); !inner.empty()) {
        clip = &studio_.clip(studio_.symbolNumber(path, user));
        path = inner;
    }
    const std::string markName = cutAfter(path, '.');
    if (!givenFrame.empty()) frame = parseSpan(givenFrame, clip->symbol_.frames, user).first + later;
    const Performer& performer = clip->performed(clip->layerNamed(path, user), user);
    // A shorter clip holds its last frame: frame 50 of a clip with 30 frames is read at 30.
    return performer.locate(markName, std::min(frame, clip->symbol_.frames), user) + offset;
}

ClipPlan::View ClipPlan::view(int frame, double depth) {
    if (camera_.lines.size() == 1) return {};
    const Tracks& camera = performed(camera_, {}).tracks();
    // The track holds the difference from 1. Below 1 the view would reach past the stage.
    const double zoom = std::max(1.0, 1 + camera.at(channel::Size, frame));
    // How far the view can shift before its edge leaves the stage: at zoom 2, half of `kMiddle`
    // each way.
    const Point room = kMiddle * (1 - 1 / zoom);
    const Point aside{std::clamp(camera.at(channel::X, frame) - kMiddle.x, -room.x, room.x),
                      std::clamp(camera.at(channel::Y, frame) - kMiddle.y, -room.y, room.y)};
    // A far layer grows and shifts less, in such a way that its edges reach the screen's just when the stage's do.
    const double ownZoom = 1 + (zoom - 1) * depth;
    // At zoom 2 and depth 0.5 the layer's own zoom is 1.5 and the shift is scaled by 1 / 1.5. The
    // farthest shift, 1/2 of `kMiddle`, becomes 1/3, which is all the room that a zoom of 1.5 has.
    // Depth 0 leaves the layer still.
    const Point lookedAt = kMiddle + aside * (depth * zoom / ownZoom);
    return {timeline::Matrix::placing(kMiddle, 0, {ownZoom, ownZoom}, lookedAt), ownZoom};
}

Layer ClipPlan::bakeLayer(LayerPlan& plan, Span span) {
    // An effect that was still running at a rest must not start again with the next segment.
    for (const Segment& segment : segments_) {
        // An effect on 30 to 60 that begins in a segment on 20 to 50 ends at 50.
        if (plan.layer.once && segment.span.contains(span.first)) span.last = std::min(span.last, segment.span.last);
    }
    const Performer& performer = performed(plan, plan.origin);
    const Tracks& tracks = performer.tracks();
    // A carried layer is placed relative to its figure, which has the camera in it already; depth
    // 0 keeps it from being applied twice.
    const double depth = plan.carriedOn.empty() ? plan.depth : 0;
    const auto place = [&](int frame) { return view(frame, depth).matrix.apply(performer.locate("", frame, {})); };
    const auto scale = [&](int frame) { return performer.scale(frame) * view(frame, depth).zoom; };
    const auto share = [&](int number) {
        return fitCurve(span, 0.002, [&](int frame) { return linear(1 + tracks.at(number, frame)); });
    };

    Layer layer = plan.layer;
    layer.first = span.first;
    layer.last = span.last;
    // `linkCarriers` finds these curves by `Place`, so their order matters. Scale is fitted far
    // more closely than place because its error grows with size: 0.00005 over 1000 units is 0.05.
    layer.place = {fitCurve(span, 0.05, [&](int frame) { return place(frame).x; }),
                   fitCurve(span, 0.05, [&](int frame) { return place(frame).y; }),
                   fitCurve(span, 0.02, [&](int frame) { return tracks.at(channel::Turn, frame); }),
                   fitCurve(span, 0.00005, [&](int frame) { return scale(frame).x; }),
                   fitCurve(span, 0.00005, [&](int frame) { return scale(frame).y; }),
                   share(channel::Alpha),
                   share(channel::Red),
                   share(channel::Green),
                   share(channel::Blue)};
    if (tracks.held(channel::ShownFrame, 0) != 0) {
        layer.shownFrame = fitCurve(span, 0.01, [&](int frame) { return tracks.at(channel::ShownFrame, frame); });
    }
    layer.pose = boneCurves(tracks, span);
    layer.loops = loopCurves(tracks, span);
    // Leaves out the folders, so the result does not depend on where the assets lie. The position
    // sets apart layers of one name that stand in different places.
    layer.headStart = headStartOf(plan.origin.file.substr(plan.origin.file.rfind('/') + 1) + layer.name +
                                  std::to_string(std::lround(tracks.at(channel::X, 0))));
    return layer;
}

// Needs `plans[i]` to be the plan of `symbol.layers[i]`, and all layers baked, since a carrier is
// stored by its index and may come after what it carries.
void ClipPlan::linkCarriers(const std::vector<const LayerPlan*>& plans, timeline::Symbol& symbol) const {
    for (std::size_t i = 0; i < plans.size(); ++i) {
        std::string figure = plans[i]->carriedOn;
        if (figure.empty()) continue;
        const std::string markName = cutAfter(figure, '.');
        Layer& layer = symbol.layers[i];
        // A figure with several spans has become several layers, so the one that covers the whole
        // carried layer is chosen: for 70 to 80, the figure's 60 to 100 and not its 1 to 40.
        const auto carrier = std::ranges::find_if(symbol.layers, [&](const Layer& each) {
            return each.name == figure && each.kind == Layer::Kind::Figure && each.first <= layer.first &&
                   layer.last <= each.last && &each != &layer;
        });
        if (carrier == symbol.layers.end()) {
            throw Mistake(plans[i]->origin, "no figure '" + figure + "' is there on all the frames of this layer");
        }
        const auto mark = studio_.puppet(carrier->source).skeleton().markNamed(markName, plans[i]->origin);
        layer.carrier = static_cast<int>(carrier - symbol.layers.begin());
        layer.carrierBone = mark.bone;
        // Adding the mark's offset to each key shifts the whole curve, from the bone's origin to
        // the mark.
        for (auto& key : layer.place[static_cast<int>(Place::X)].keys) key.value += static_cast<float>(mark.at.x);
        for (auto& key : layer.place[static_cast<int>(Place::Y)].keys) key.value += static_cast<float>(mark.at.y);
    }
}

timeline::Symbol ClipPlan::finish() {
    timeline::Symbol symbol = symbol_;
    std::vector<const LayerPlan*> plans;
    std::vector<WrittenCue> cues = cues_;
    for (LayerPlan& plan : layers_) {
        for (const Span span : plan.spans) {
            symbol.layers.push_back(bakeLayer(plan, span));
            plans.push_back(&plan);
            // Drops sounds from frames on which the layer is not there.
            std::ranges::copy_if(performed(plan, plan.origin).cues(), std::back_inserter(cues),
                                 [&](const WrittenCue& cue) { return span.contains(cue.frame); });
        }
    }
    linkCarriers(plans, symbol);

    // The same sound twice on one frame would only be louder.
    std::set<std::pair<int, std::string>> distinct;
    for (const WrittenCue& cue : cues) {
        studio_.expectSound(cue.sound, false, cue.origin);
        distinct.emplace(cue.frame, cue.sound);
    }
    std::optional<int> lastFootfall;
    std::map<std::string_view, timeline::Cue> lastHeard;
    // The set is ordered by frame, which the gaps measured below rely on.
    for (const auto& [frame, sound] : distinct) {
        if (isFootfall(sound)) {
            // A dropped footfall does not restart the count: of 10, 14 and 17, the second is
            // dropped and the third is heard, 7 frames after the first. All `step-` sounds count
            // together.
            if (lastFootfall && frame - *lastFootfall < kOneTread) continue;
            lastFootfall = frame;
        }
        timeline::Cue cue{frame, sound};
        if (const auto heard = lastHeard.find(sound);
            heard != lastHeard.end() && frame - heard->second.frame < kRepeatFrames) {
            // After a hearing at 3 the next is at 6, and further ones stay there. The gap is
            // measured from the last hearing, so only a pause of `kRepeatFrames` brings the full
            // sound back.
            cue.softer = std::min(heard->second.softer + kRepeatSofter, kSoftestRepeat);
        }
        // Must come before the move below, which empties `cue`. The key is a view into `distinct`,
        // which outlives the map.
        lastHeard[sound] = cue;
        symbol.cues.push_back(std::move(cue));
    }
    return symbol;
}

}  // namespace fern::baker
