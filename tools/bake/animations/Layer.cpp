/*
 * Turns each `<layer>`, with the groups around it, into a chain of stages and evaluates that chain
 * for a given time. The tree walk hands each child its own copy of the stages above it, outermost
 * first. Evaluation passes one clock and one pose down the chain, so each stage builds on what its
 * parents left.
 */
#include "tools/bake/animations/Layer.hpp"

#include "tools/bake/support/Angles.hpp"
#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

const std::string STAGE_ATTRIBUTES = "delay period from to x y scale scaleX scaleY rotate opacity";
constexpr double FOREVER = 1e12;

double timeOf(const Element& element, std::string_view name, double span, double fallback)
{
    const std::string* text = element.find(name);
    return text ? parseTime(*text, span) : fallback;
}

}

// Delay and period are measured against the parent's span, the rest against this stage's own. The
// initialisers rely on `span` being declared before the members that use it. With an outer span of
// 2000 and a period of 500, it becomes 500.
Layer::Stage::Stage(const Element& element, double outerSpan)
    : delay(timeOf(element, "delay", outerSpan, 0))
    , period(timeOf(element, "period", outerSpan, 0))
    , span(period > 0 ? period : outerSpan)
    , from(timeOf(element, "from", span, -FOREVER))
    , to(timeOf(element, "to", span, FOREVER))
    , x(element.get("x", "0"), span)
    , y(element.get("y", "0"), span)
    , scale(element.get("scale", "1"), span)
    , scaleX(element.get("scaleX", "1"), span)
    , scaleY(element.get("scaleY", "1"), span)
    , rotate(element.get("rotate", "0"), span)
    , opacity(element.get("opacity", "1"), span)
{
}

void Layer::Stage::apply(double time, Pose& pose) const
{
    // The offset is turned and scaled by the parents' values, so it must be added before this
    // stage changes them. Under a parent scaled by 2 and turned by 90 degrees, x = 10 moves the
    // layer 20 along Y.
    Values& values = pose.values;
    const double right = x.at(time) * values[ScaleX];
    const double down = y.at(time) * values[ScaleY];
    const double cosine = std::cos(values[Rotation]);
    const double sine = std::sin(values[Rotation]);
    values[X] += right * cosine - down * sine;
    values[Y] += right * sine + down * cosine;

    // Inside a mirrored group things turn the other way.
    const bool isMirrored = values[ScaleX] * values[ScaleY] < 0;
    values[Rotation] += radians(rotate.at(time)) * (isMirrored ? -1 : 1);
    const double size = scale.at(time);
    values[ScaleX] *= size * scaleX.at(time);
    values[ScaleY] *= size * scaleY.at(time);
    values[Opacity] *= std::clamp(opacity.at(time), 0.0, 1.0);
    pose.visible = pose.visible && time >= from && time < to;
}

Layer::Layer(const Element& element, std::vector<Stage> stages)
    : _stages(std::move(stages))
{
    for (const std::string& key : split(element.get("picture"), ',')) {
        // An entry is either a name, which starts at 0, or "time:name": "a,200:b" shows a first
        // and b from 200.
        const Texts halves = split(key, ':');
        _pictures.emplace_back(halves.size() == 2 ? parseTime(halves[0], _stages.back().span) : 0, halves.back());
    }
    const Texts pivot = words(element.get("pivot", ".5 .5"));
    if (pivot.size() != 2) {
        throw Error("\"pivot\" takes two numbers");
    }
    _pivotX = toNumber(pivot[0]);
    _pivotY = toNumber(pivot[1]);
}

std::vector<Layer> Layer::allOf(const Element& animation)
{
    std::vector<Layer> layers;
    collect(animation, animation.number("length"), {}, layers);
    return layers;
}

void Layer::collect(const Element& parent, double span, const std::vector<Stage>& around, std::vector<Layer>& out)
{
    for (const Element& child : parent.children) {
        std::vector<Stage> stages = around;
        stages.push_back(within(child.origin, [&] { return Stage(child, span); }));
        if (child.tag == "g") {
            child.allowOnly(STAGE_ATTRIBUTES);
            collect(child, stages.back().span, stages, out);
        } else {
            child.expectTag("layer");
            child.allowOnly(STAGE_ATTRIBUTES + " picture pivot");
            out.push_back(within(child.origin, [&] { return Layer(child, stages); }));
        }
    }
}

Pose Layer::poseAt(double time) const
{
    Pose pose;
    for (const Stage& stage : _stages) {
        time -= stage.delay;
        if (stage.period > 0) {
            // Flooring wraps negative times too: with a delay of 300 and a period of 1000, time
            // 100 becomes -200 and then 800.
            time -= stage.period * std::floor(time / stage.period);
        }
        stage.apply(time, pose);
    }
    pose.picture = _pictures.front().second;
    // By now `time` is the innermost clock. The last started entry in written order wins, and the
    // first one also serves before its own start. The pose views the name inside this layer, so it
    // must not outlive it.
    for (const auto& [start, name] : _pictures) {
        if (start <= time) {
            pose.picture = name;
        }
    }
    pose.visible = pose.visible && pose.values[Opacity] > 0;
    return pose;
}

Texts Layer::pictures() const
{
    Texts names;
    for (const auto& [start, name] : _pictures) {
        if (!contains(names, name)) {
            names.push_back(name);
        }
    }
    return names;
}

}
