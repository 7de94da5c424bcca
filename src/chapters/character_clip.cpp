/*
 * Turns rests and returns into frame scripts, and lets a character read and move its siblings by
 * instance name. `restAt` and `returnTo` set the scripts and note them for the content check. The
 * other methods go through the parent, so they need a clip that already has one.
 */
#include "chapters/character_clip.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace fern::chapters {

void CharacterClip::restAt(const Rest& rest, std::initializer_list<timeline::Handler> handlers) {
    Stop& noted = rests_.emplace_back(Stop{rest.frame, {}});
    for (const std::string_view button : rest.buttons) {
        // A rest has two button slots, and an empty one does not count: with one name filled, one
        // handler is due.
        if (!button.empty()) noted.buttons.push_back(button);
    }
    if (noted.buttons.size() != handlers.size()) {
        // The clip says which buttons stand there, and the class must answer each.
        throw std::logic_error(std::string(rest.who) + " rests on frame " + std::to_string(rest.frame) + " with " +
                               std::to_string(noted.buttons.size()) + " buttons and " +
                               std::to_string(handlers.size()) + " handlers");
    }
    // Takes copies, because `noted` refers into a vector that may move as rests are added, and the
    // handler list ends with the call.
    setScript(rest.frame, [this, buttons = noted.buttons, answers = std::vector(handlers)] {
        stop();
        for (std::size_t i = 0; i < buttons.size(); ++i) listen(buttons[i], timeline::Event::Tap, answers[i]);
    });
}

void CharacterClip::returnTo(Moment rest, std::initializer_list<int> segmentEnds) {
    for (const int end : segmentEnds) {
        returns_.push_back({end, rest.frame});
        setScript(end, [this, rest] { stopAt(rest.frame); });
    }
}

bool CharacterClip::standsAt(Moment moment) const {
    const Clip* character = parentClip()->expectChild(moment.who);
    return character != nullptr && character->currentFrame() == moment.frame;
}

bool CharacterClip::allStandAt(std::initializer_list<Moment> moments) const {
    return std::ranges::all_of(moments, [this](Moment moment) { return standsAt(moment); });
}

void CharacterClip::send(Moment moment) const {
    // A character that is not found is skipped, and the others in a `sendAll` still go.
    if (Clip* character = parentClip()->expectChild(moment.who)) character->playFrom(moment.frame);
}

void CharacterClip::sendAll(std::initializer_list<Moment> moments) const {
    for (const Moment moment : moments) send(moment);
}

}  // namespace fern::chapters
