#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "chapters/moment.h"
#include "timeline/clip.h"

namespace fern::chapters {

/// One of a chapter's cast, who waits at rest frames for taps. Where the characters stand is all the state that a
/// chapter has: a tap looks at that, and sends some of them on.
class CharacterClip : public timeline::Clip {
public:
    /// A frame on which it stops, with the children that take taps there.
    struct Stop {
        int frame;
        std::vector<std::string_view> buttons;
    };
    /// A segment that ends on that frame by going back to that rest.
    struct Return {
        int segmentEnd;
        int rest;
    };

    /// What its art must give it: the content is checked against these.
    const std::vector<Stop>& rests() const { return rests_; }
    const std::vector<Return>& returns() const { return returns_; }

protected:
    /// Stops there, and answers a tap on each of the rest's buttons with its handler, given in the same order. The
    /// buttons stand only on that frame, so each arrival finds new ones and listens to them.
    void restAt(const Rest& rest, std::initializer_list<timeline::Handler> handlers = {});
    template <class Character>
    void restAt(const Rest& rest, void (Character::*handler)()) {
        restAt(rest, {timeline::Handler{static_cast<Character*>(this), handler}});
    }
    /// The segments that end on these frames lead back to that rest.
    void returnTo(Moment rest, std::initializer_list<int> segmentEnds);

    bool standsAt(Moment moment) const;
    bool allStandAt(std::initializer_list<Moment> moments) const;

    /// Plays that character from there, whatever it was doing. Sent to where it rests, it simply plays on.
    void send(Moment moment) const;
    void sendAll(std::initializer_list<Moment> moments) const;

private:
    std::vector<Stop> rests_;
    std::vector<Return> returns_;
};

}  // namespace fern::chapters
