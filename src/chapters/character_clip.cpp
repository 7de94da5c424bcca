#include "chapters/character_clip.h"

#include <algorithm>
#include <vector>

namespace fern::chapters {

void CharacterClip::restAt(Moment rest, std::initializer_list<Button> buttons) {
    Rest& noted = rests_.emplace_back(Rest{rest.frame, {}});
    for (const Button& button : buttons) noted.buttons.push_back(button.child);
    setScript(rest.frame, [this, shown = std::vector(buttons)] {
        stop();
        for (const Button& button : shown) listen(button.child, timeline::Event::Tap, button.handler);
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
    if (Clip* character = parentClip()->expectChild(moment.who)) character->playFrom(moment.frame);
}

void CharacterClip::sendAll(std::initializer_list<Moment> moments) const {
    for (const Moment moment : moments) send(moment);
}

}  // namespace fern::chapters
