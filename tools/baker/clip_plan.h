#pragma once

#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "baker/layer_plan.h"
#include "baker/moments.h"

namespace fern::baker {

/// One clip as it was written, on its way to becoming a symbol. A layer's lines are worked out when the layer is
/// first asked for, since one may aim at a mark of another, also in another clip.
class ClipPlan {
public:
    ClipPlan(const Node& definition, Studio& studio);

    const std::string& name() const { return symbol_.name; }
    std::vector<std::pair<int, Origin>> nestedClips() const;

    timeline::Symbol finish();
    /// Where each of its staging marks is written.
    const std::vector<Origin>& markOrigins() const { return markOrigins_; }

private:
    struct View {
        timeline::Matrix matrix;
        double zoom = 1;
    };

    void gather(const std::vector<Node>& lineage, std::vector<Line>& lines, int depth);
    void direct(Line line);
    void addSegment(Line& line);
    void addSpawn(Line& line);
    /// `touch A B` or `step-back A`: a moment that is staged so on purpose.
    void addStagingMark(Line& line, bool touch);
    LayerPlan& layerNamed(const std::string& name, const Origin& user);

    const Performer& performed(LayerPlan& plan, const Origin& user);
    timeline::Point locate(const std::string& mark, int frame, int later, const Origin& user);
    View view(int frame, double depth);
    timeline::Layer bakeLayer(LayerPlan& plan, Span span);
    void linkCarriers(const std::vector<const LayerPlan*>& plans, timeline::Symbol& symbol) const;

    Studio& studio_;
    timeline::Symbol symbol_;
    std::list<LayerPlan> layers_;
    LayerPlan camera_;
    std::vector<Segment> segments_;
    std::vector<WrittenCue> cues_;
    std::vector<Origin> markOrigins_;
    std::optional<Moments> moments_;
};

}  // namespace fern::baker
