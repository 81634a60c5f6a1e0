#pragma once

#include "tools/bake/animations/Pose.hpp"
#include "tools/bake/source/Element.hpp"
#include "tools/bake/source/Track.hpp"

namespace bake {

/// A `<layer>` together with the groups around it: one picture's motion as the source gives it.
class Layer {
public:
    /// The layers inside an `<animation>`, from back to front.
    static std::vector<Layer> allOf(const Element& animation);

    Pose poseAt(double time) const;

    /// The names of the pictures that it shows, each once.
    Texts pictures() const;

    /// As shares of the picture's width and height.
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }

private:
    /// What one tag adds: its own clock, and its motion inside its parent.
    struct Stage {
        Stage(const Element& element, double outerSpan);

        void apply(double time, Pose& pose) const;

        double delay;
        double period;
        /// What percentages in this tag refer to.
        double span;
        double from;
        double to;
        Track x, y, scale, scaleX, scaleY, rotate, opacity;
    };

    Layer(const Element& element, std::vector<Stage> stages);

    static void collect(const Element& parent, double span, const std::vector<Stage>& around, std::vector<Layer>& out);

    std::vector<Stage> _stages;
    std::vector<std::pair<double, std::string>> _pictures;
    double _pivotX;
    double _pivotY;
};

}
