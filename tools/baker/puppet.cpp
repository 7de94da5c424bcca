/*
 * Turns the definitions of a rig and its ancestors into poses and actions that a performer can
 * use. `action` works out an action when it is first asked for, by letting a `Performer` play its
 * script on empty tracks, and keeps the result. That performer holds this same puppet and may ask
 * it for further actions, so the calls can nest. `loop` notes which actions are to repeat, and
 * `finish` writes those into the rig.
 */
#include "baker/puppet.h"

#include <algorithm>
#include <cmath>

#include "baker/performer.h"

namespace fern::baker {

Puppet::Puppet(const std::vector<Node>& lineage, PictureOrders& pictures)
    : skeleton_(lineage, pictures),
      poses_(inheritedEntries(lineage, "poses")),
      definitions_(inheritedEntries(lineage, "actions")) {
    // The height has to be known before anything is tried below, since percentages are taken of
    // it.
    if (const Node* height = inherited(lineage, "height")) height_ = height->number();
    if (const Node* life = inherited(lineage, "life")) life_ = life->items();

    // Its own poses and actions are tried at once, to find their mistakes. Those that it inherits need not all suit
    // it, and are only worked out when a script asks for them.
    const std::vector own{lineage.back()};
    for (const auto& [pose, node] : inheritedEntries(own, "poses")) {
        Performer(1, this).perform({{1, 1}, Words("pose " + pose, node.origin())});
    }
    for (const auto& [name, node] : inheritedEntries(own, "actions")) action(name, node.origin());
}

// At a height of 150, `6%` comes to 9, while a bare `6` stays 6.
double Puppet::distance(const std::string& text, const Origin& origin) const {
    if (!text.ends_with('%')) return parseNumber(text, origin);
    return parseNumber(text.substr(0, text.size() - 1), origin) * height_ / 100;
}

const Node* Puppet::findPose(const std::string& name) const {
    const auto found = poses_.find(name);
    return found == poses_.end() ? nullptr : &found->second;
}

// Asks the definition alone, so the action need not be worked out first.
bool Puppet::isGait(const std::string& name) const {
    const auto found = definitions_.find(name);
    return found != definitions_.end() && found->second.find("stride") != nullptr;
}

const Action& Puppet::action(const std::string& name, const Origin& user) {
    if (const auto known = actions_.find(name); known != actions_.end()) return known->second;
    const auto definition = definitions_.find(name);
    if (definition == definitions_.end()) throw Mistake(user, this->name() + " has no action '" + name + "'");
    // A name stays in this set for good. Finished actions are found above and never get here, so
    // meeting a name again means that its own script led back to it.
    if (!inRehearsal_.insert(name).second) throw Mistake(user, "the action '" + name + "' contains itself");
    return actions_.emplace(name, rehearse(definition->second)).first->second;
}

Action Puppet::rehearse(const Node& definition) {
    definition.allowOnly({"frames", "script", "pose", "stride", "lift", "air"});
    const int frames = definition["frames"].count();
    Performer performer(frames, this);
    if (const Node* script = definition.find("script")) {
        std::vector<Line> lines = parseScript(*script, frames);
        // Lines build on the values that earlier frames hold, so they are performed in the order
        // of their starts.
        sortByStart(lines);
        for (Line& line : lines) performer.perform(std::move(line));
    }
    Action action{performer.tracks(), performer.cues(), std::nullopt, 3};

    Tracks& tracks = action.tracks;
    // The last third, but at most 8 frames, leads back to the start: frames 17 to 24 of 24, or 8
    // to 10 of 10.
    const Span ending{frames - std::clamp(frames / 3, 1, 8) + 1, frames};
    for (const int number : tracks.channels()) {
        if (!channel::isBone(number)) definition.refuse("an action moves only parts: try `whole` or `spin`");
        // A whole turn, as in a somersault, is already back where it began.
        const double left = tracks.held(number, frames);
        // A turn that ends at 370 has 10 to undo and stops at 360. Frame 0 then gets 360 - 360 =
        // 0, the same attitude without the whole turn.
        const double toUndo = channel::isTurn(number) ? std::remainder(left, 360) : left;
        for (int frame = ending.first; frame <= frames && !channel::isLook(number); ++frame) {
            tracks.add(number, frame, -toUndo * smooth(ending.share(frame)));
        }
        tracks.force(number, 0, tracks.at(number, frames) - (left - toUndo));
    }

    // The pose is added after the ending is undone, or it would fade out there too. It goes on
    // frame 0 as well, to keep that equal to the last.
    if (const Node* pose = definition.find("pose")) {
        Performer posed(0, this);
        for (const Node& line : pose->lines()) {
            const bool named = findPose(Words(line.text(), line.origin()).peek()) != nullptr;
            posed.perform({{}, Words((named ? "pose " : "") + line.text(), line.origin())});
        }
        for (const int number : posed.tracks().channels()) {
            for (int frame = 0; frame <= frames; ++frame) tracks.add(number, frame, posed.tracks().at(number, 0));
        }
        action.fade = 6;
    }
    if (const Node* stride = definition.find("stride")) {
        action.gait = {distance(stride->text(), stride->origin()),
                       distance(definition.textOr("lift", "6%"), definition.origin()),
                       definition.numberOr("air", 0.46)};
        // `walk` divides by the stride and `plantFeet` by the air. With an air of 1 or more a foot
        // would still be swinging when its next step began.
        if (action.gait->stride <= 0 || action.gait->air <= 0 || action.gait->air >= 1) {
            definition.refuse("a gait needs a stride, and an `air` between 0 and 1");
        }
        action.fade = 6;
    }
    return action;
}

int Puppet::loop(const std::string& name, const Origin& user) {
    // An unknown action is refused here, so that `finish` can count on finding it.
    action(name, user);
    if (std::ranges::find(loops_, name) == loops_.end()) loops_.push_back(name);
    return static_cast<int>(std::ranges::find(loops_, name) - loops_.begin());
}

std::vector<WrittenCue> Puppet::cues() const {
    std::vector<WrittenCue> all;
    for (const auto& [name, action] : actions_) all.insert(all.end(), action.cues.begin(), action.cues.end());
    return all;
}

timeline::Rig Puppet::finish(const BakedPictures& baked) const {
    timeline::Rig rig = skeleton_.skinned(baked);
    for (const std::string& name : loops_) {
        const Tracks& tracks = actions_.at(name).tracks;
        // Frame 0 equals the last, so the last is left out, or the loop would pause on it.
        rig.loops.push_back({tracks.frames(), boneCurves(tracks, {0, tracks.frames() - 1})});
    }
    return rig;
}

}  // namespace fern::baker
