#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "timeline/clip.h"
#include "timeline/figure.h"
#include "timeline/stage.h"

namespace fern {

/// Watches a whole cast at once, frame by frame, for what no one character shows by itself: two figures that walk
/// through each other, a farther one drawn over a nearer one, a prop that flies into somebody, a baby hidden behind
/// the others, and a figure that walks backwards. Each is fine where the content marks the moment (`touch`,
/// `step-back`), and a prop may always lie on the figure that carries it.
class Crowd {
public:
    /// What a watch judges: everything, or only which staging marks excuse something, for a play that is watched
    /// again for its marks alone while its own test tells its other faults.
    enum class Judging { Everything, MarksOnly };
    Crowd(const timeline::Stage& stage, std::set<std::string>& faults, Judging judging = Judging::Everything)
        : stage_(stage), faults_(faults), judging_(judging) {}

    /// What a child steers, by tilting or by dragging it, may well go backwards.
    void watch(const timeline::Clip& character, bool steered = false) { cast_.emplace_back(&character, steered); }
    /// The set, the scenery, and what a page's own script moves: their figures, but no props, as a set's pictures stay
    /// where they are drawn and are nobody's to carry.
    void watchScenery(const timeline::Clip& scenery) { scenery_.emplace_back(&scenery); }
    /// The figures that a page draws on its own layers, outside its clips, which are watched each by itself.
    void watchOwnFigures(const timeline::Clip& page) { pages_.emplace_back(&page); }
    /// The page's own controls, drawn over everybody: nobody walks behind one, where a child sees a button cut a figure
    /// in two, and a tap meant for the figure turns the page.
    void watchControl(const timeline::DisplayObject& control) { controls_.emplace_back(&control); }
    /// A film's shots are judged too: whoever is held in a shot is to be whole in it, as a figure that the frame cuts
    /// looks cut off, unless it is on its way in or out.
    void frameShots() { framing_ = true; }
    /// After each tick.
    void look();
    /// What the watches of a page found of its staging marks, each line by its file and line. One order of taps may
    /// never bring about the moment that a mark stages, where another order does, so a page's marks are judged over
    /// all the plays of it together.
    class Marks {
    public:
        /// The mark holds now, in a clip made from this symbol.
        void held(const timeline::StagingMark& mark, const std::string& symbol);
        /// It let by what would have been a fault without it.
        void excused(const timeline::StagingMark& mark) { held_[mark.where].idle = false; }
        /// A clip that carries it is on the stage.
        void shown(const timeline::StagingMark& mark, const std::string& symbol);
        /// Takes in what another watch of the same page found.
        void add(const Marks& other);
        /// Whether some line has excused nothing so far, or held on no frame though its clip was shown.
        bool anyIdle() const;

    private:
        friend class Crowd;
        struct Held {
            bool idle = true;
            std::string text;
            /// The symbols of the clips that it held in.
            std::set<std::string> in;
        };
        /// Each line that has held: whether it has excused nothing so far, in any clip that carries it.
        std::map<std::string, Held> held_;
        /// Each line of a clip that was on the stage, as it is told if it never held.
        std::map<std::string, std::string> shown_;
    };
    const Marks& marks() const { return marks_; }

    /// Which lines of staging marks a watch tells of: a line that a clip carries `like` another is judged where it is
    /// written, as a film's cast carry their page's marks, on frames that the film may play otherwise.
    enum class Lines { All, CarriedOnlyHere };
    /// Tells of each staging mark that held on some frame but excused nothing: a touch whose two never overlapped
    /// while it held, or a step back that never went back, by the mark's file and line; and of all lines, each mark
    /// of a clip that was on the stage that held on no frame at all. It judges what this watch found, or what all the
    /// watches of the page found together.
    void tellIdleMarks(Lines lines = Lines::All) { tellIdleMarks(marks_, lines); }
    void tellIdleMarks(const Marks& marks, Lines lines = Lines::All);

    /// How much of the stage the figure covers now, shadow left out, in square units.
    static double drawnArea(const timeline::Stage& stage, const timeline::Figure& figure);
    /// How much of the drawn shape of `under` the other covers now, if it is drawn over it: 0 to 1.
    static double covered(const timeline::Stage& stage, const timeline::Figure& under, const timeline::Figure& over);
    /// How much of the figure's drawn shape lies within the button's hit shapes: 0 to 1.
    static double underButton(const timeline::Stage& stage, const timeline::Figure& figure,
                              const timeline::DisplayObject& button);

    /// The share of a drawn shape that may lie on another's, of the smaller of the two, and for how many frames.
    static constexpr double kMostOverlap = 0.2;
    static constexpr int kOverlapFrames = 6;
    /// A farther figure drawn over a nearer one is seen at once, even where it covers little of it.
    static constexpr double kMostOverNearer = 0.03;
    static constexpr int kOverNearerFrames = 2;
    /// How many frames a prop in flight may lie on a figure that does not carry it.
    static constexpr int kFlyingFrames = 3;
    /// How much of a baby may be hidden by what is drawn in front of it.
    static constexpr double kMostHidden = 1.0 / 3;
    /// How many frames a figure may move quickly against the way it faces, and how quickly is quick.
    static constexpr int kBackwardFrames = 3;
    static constexpr double kDrift = 5;
    /// And how far it may go backwards slowly, over how many frames, before a child sees a walk backwards.
    static constexpr int kSlowBackwardFrames = 15;
    static constexpr double kSlowBackwardWay = 60;
    /// How much of a figure held in a film's shot may lie beyond the frame's edge, and for how many frames.
    static constexpr double kMostOutOfShot = 0.15;
    static constexpr int kOutOfShotFrames = 6;
    /// How much of a figure may lie behind the page's controls, and for how many frames, as it passes by a corner.
    static constexpr double kMostBehindControls = 0.25;
    static constexpr int kBehindControlsFrames = 3;
    /// A figure framed wider or taller than this share of the frame is in a close shot.
    static constexpr double kCloseShot = 0.75;

private:
    /// A figure, or a prop that a character holds by name.
    struct Body {
        std::string name;
        /// "the character, on frame N", for the report.
        std::string where;
        const timeline::DisplayObject* object = nullptr;
        bool figure = false;
        /// Where a figure stands on the stage, between its feet.
        double ground = 0;
        /// The figure that carries this prop, if any.
        std::string carrier = {};
        timeline::Rect box = {};
        bool boxed = false;
        /// The clip it was found in, whose own units are the valley's: a film's camera moves the clip as a whole.
        const timeline::Clip* character = nullptr;
        /// Since the frame before, if it was there: on the stage, and in the valley.
        std::optional<timeline::Point> moved = std::nullopt;
        std::optional<timeline::Point> flown = std::nullopt;
        /// Cells of the stage's grid that it inks; filled only when it is near another.
        std::vector<std::uint32_t> inked = {};
        std::vector<std::size_t> draws = {};
        bool baby = false;
    };
    // What is kept from the frame before holds its figures by `Ref` as well: one that is gone by now may have left its
    // address to a newcomer, which must not take over its past.
    struct Streak {
        timeline::Ref<const timeline::DisplayObject> one, other;
        int frames = 0;
        double most = 0;
        bool told = false;
        double share = 0;
        int flyingFrames = 0;
        bool toldFlying = false;
        int overNearerFrames = 0;
        bool toldOverNearer = false;
    };
    /// A prop that has flown behind a figure: a fault once it is seen again beside it.
    struct Passing {
        timeline::Ref<const timeline::DisplayObject> prop;
        std::pair<const void*, const void*> pair;
        std::string fault;
    };
    struct Gait {
        timeline::Ref<const timeline::DisplayObject> who;
        timeline::Point at;
        bool left = false;
        int backwardFrames = 0;
        double backwardWay = 0;
        bool told = false;
        /// Against the way it faces, at any pace, since it last went forwards.
        int slowFrames = 0;
        double slowWay = 0;
        bool toldSlow = false;
    };

    void gatherBodies(const timeline::DisplayObject& object, const timeline::Clip& character, float alpha,
                      bool spawned);
    /// A staging mark that holds now, in the clip whose mark it is. It speaks of that clip's own figures by a name
    /// that the clip holds, and of anyone so named elsewhere.
    struct Holding {
        const timeline::StagingMark* mark = nullptr;
        const timeline::Clip* clip = nullptr;
        bool ownOne = false;
        bool ownOther = false;
    };

    void gatherMarks(const timeline::DisplayObject& object);
    static bool means(const Holding& holding, const std::string& name, bool own, const Body& body);
    /// Which drawn pieces belong to whom: a bent piece by its figure's bones, a stiff one by its picture and place.
    static void assignDraws(std::vector<Body>& bodies, const timeline::DrawList& list);
    static void ink(Body& body, const timeline::DrawList& list);
    /// The touch that holds for the two now, if any.
    const Holding* touching(const Body& one, const Body& other) const;
    const Holding* steppingBack(const Body& body) const;
    void excuse(const Holding& holding) { marks_.excused(*holding.mark); }
    void judgeOverlaps(const timeline::DrawList& list);
    void judgeGaits();
    void judgeHiding(const timeline::DrawList& list);
    void judgeFraming(const timeline::DrawList& list);
    void judgeControls(const timeline::DrawList& list);
    /// Whether the figure belongs to a watched character that plays by itself, not one that a child steers.
    bool acts(const Body& body) const;
    void tell(const std::string& fault);

    const timeline::Stage& stage_;
    std::set<std::string>& faults_;
    Judging judging_;
    std::vector<std::pair<timeline::Ref<const timeline::Clip>, bool>> cast_;
    std::vector<timeline::Ref<const timeline::Clip>> scenery_;
    std::vector<timeline::Ref<const timeline::Clip>> pages_;
    std::vector<timeline::Ref<const timeline::DisplayObject>> controls_;
    /// How long each figure in sight has stood behind the controls, and those already reported. A figure out of sight
    /// on a frame starts its count again when it comes back.
    struct Behind {
        timeline::Ref<const timeline::DisplayObject> who;
        int frames = 0;
    };
    std::map<const void*, Behind> behind_;
    std::map<const void*, timeline::Ref<const timeline::DisplayObject>> toldBehind_;

    std::vector<Body> bodies_;
    std::vector<Holding> holding_;
    Marks marks_;
    std::map<std::pair<const void*, const void*>, Streak> streaks_;
    std::vector<Passing> passing_;
    std::map<const void*, Gait> gaits_;
    /// The babies already reported as hidden: one report each is enough.
    std::map<const void*, timeline::Ref<const timeline::DisplayObject>> hidden_;
    struct Place {
        timeline::Ref<const timeline::DisplayObject> who;
        timeline::Point onStage;
        timeline::Point inValley;
    };
    std::map<const void*, Place> places_;
    bool framing_ = false;
    /// How long each figure has stood cut by the frame's edge, and those already reported.
    struct Cut {
        timeline::Ref<const timeline::DisplayObject> who;
        int frames = 0;
        double most = 0;
    };
    std::map<const void*, Cut> cuts_;
    std::map<const void*, timeline::Ref<const timeline::DisplayObject>> toldCut_;
};

}  // namespace fern
