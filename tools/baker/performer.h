#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "baker/motion.h"
#include "baker/puppet.h"
#include "baker/tracks.h"
#include "timeline/library.h"

namespace fern::baker {

/// A stretch of a clip between two rests.
struct Segment {
    Span span;
    /// The frames whose state it starts from and settles into; 0 for none.
    int from = 0;
    int to = 0;
    int blend = 8;
    Origin origin;
};

/// What a performer knows of the clip around it.
struct Surroundings {
    std::vector<Segment> segments;
    /// Where "@mother.nose" is, for a line that reads it on `frame`, so many frames after it first did.
    std::function<timeline::Point(const std::string& mark, int frame, int later, const Origin&)> locate;
    /// The length of the nested clip that the layer shows; 0 if it shows none.
    int nestedFrames = 0;
};

/// Works one layer's script lines, or an action's, out into its tracks.
class Performer {
public:
    /// `puppet` is null for anything but a figure.
    Performer(int frames, Puppet* puppet, Surroundings surroundings = {});

    /// Lines must come in the order in which they begin.
    void perform(Line line);
    /// Adds what follows from all the lines together: footsteps, loose tails and the settling of segments.
    void finish(const std::string& name);

    Tracks& tracks() { return tracks_; }
    const Tracks& tracks() const { return tracks_; }
    const std::vector<WrittenCue>& cues() const { return cues_; }

    /// Where one of the figure's marks, or for "" the layer itself, is within the clip.
    timeline::Point locate(const std::string& mark, int frame, const Origin& user) const;
    /// With the facing: a sheet of paper that is turned round narrows on the way.
    timeline::Point scale(int frame) const;

private:
    /// A line, with the settings that hold for all of it taken out.
    struct Direction {
        Span span;
        Words words;
        std::optional<Ease> ease;
        double amount = 1;
        std::optional<double> times;
        double phase = 0;
        bool quiet = false;
    };

    /// What the left side of `tail.turn=10,0` names, and its values as the tracks hold them.
    struct Change {
        std::vector<int> channels;
        std::vector<double> values;
        bool relative = false;
    };

    struct Walk {
        Span span;
        const Action* action = nullptr;
        /// Rounds of steps: how many each foot takes, and how long it is until the last foot is down.
        int rounds = 1;
        double duration = 1;
        double amount = 1;
    };

    using Verb = void (Performer::*)(Direction&);
    static Verb verbNamed(const std::string& word);
    Puppet& puppet(const Words& user) const;
    void beginSegmentsUpTo(int frame);
    void expectWithinSegment(Span span, const Words& user) const;

    // performer.cpp: poses, actions and plain changes
    std::vector<Change> readChanges(const std::string& word, const Origin& origin, bool asDifference) const;
    void change(const std::string& word, const Origin& origin, const Direction& direction);
    void tween(int channel, Span span, double target, Ease ease);
    void takePose(const std::string& name, const Origin& user, const Direction& direction, int depth);
    void mix(const Action& action, const Direction& direction, double rounds);
    void weighLoops(Direction& direction, double weight);
    void pose(Direction& direction);
    void act(Direction& direction);
    void keep(Direction& direction);
    void drop(Direction& direction);
    void wave(Direction& direction);
    void show(Direction& direction);
    void hide(Direction& direction);
    void play(Direction& direction);
    void sound(Direction& direction);

    // performer_travel.cpp: getting from place to place
    timeline::Point place(int frame) const;
    std::vector<timeline::Point> readWay(Direction& direction) const;
    void travel(Span span, const std::function<timeline::Point(int)>& where);
    void turnTo(double facing, Span span);
    void steer(Span span);
    void walk(const std::string& gait, Direction& direction);
    void move(Direction& direction);
    void hop(Direction& direction);
    void face(Direction& direction);
    void ride(Direction& direction);
    void plantFeet(const Walk& walk);
    /// The shadows of a figure off the ground, once all that lifts it is known.
    void shadeTheGround();

    // performer_finish.cpp
    std::vector<timeline::Matrix> bones(int frame) const;
    void swingLooseParts(Span span);
    void settle(const Segment& segment, const std::string& name);

    Tracks tracks_;
    Puppet* puppet_;
    Surroundings surroundings_;
    std::size_t segmentsBegun_ = 0;
    std::vector<WrittenCue> cues_;
    std::vector<Walk> walks_;
};

}  // namespace fern::baker
