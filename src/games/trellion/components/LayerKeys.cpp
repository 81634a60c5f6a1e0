/*
 * Copies the settings of a descriptor record onto a component, or onto another record. Both work
 * key by key and leave alone what the record does not give. `applyLayerKeys` finds the component's
 * class, uses the `applyKeys` overload for that class and then places the node. `mergeLayerKeys`
 * works on records alone, so it has to run before a component is made from them.
 */
#include "games/trellion/components/LayerKeys.hpp"

#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/DescriptorLayer.hpp"
#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/spriter/Animation.hpp"

#include <cmath>

namespace reelhaven {
namespace {

using engine::Node;

// A localised string is turned into words here, at the moment the keys are applied; a plain text
// is copied as it is. No text gives no value, so the setter is not called at all, whereas an empty
// text is a value and is set.
std::optional<std::string> phraseOf(const std::optional<LayerText>& text)
{
    if (!text) {
        return std::nullopt;
    }
    const auto* localised = std::get_if<LocalisedString>(&*text);
    return localised ? localised->toString() : std::string(std::get<std::string_view>(*text));
}

template <typename Component, typename Setter, typename Value>
void applyKey(Component& component, Setter setter, const std::optional<Value>& key)
{
    if (key) {
        (component.*setter)(*key);
    }
}

/// The text comes last, so that it is laid out only once.
template <typename Component>
void applyTextKeys(Component& component, const DescriptorLayer& layer)
{
    applyKey(component, &Component::setFont, layer.font);
    applyKey(component, &Component::setFontSize, layer.fontSize);
    applyKey(component, &Component::setColor, layer.color);
    applyKey(component, &Component::setHAlign, layer.hAlign);
    applyKey(component, &Component::setVAlign, layer.vAlign);
    applyKey(component, &Component::setText, phraseOf(layer.text));
}

void applyKeys(TextFieldOrvane& field, const DescriptorLayer& layer)
{
    applyKey(field, &TextFieldOrvane::setAutoScale, layer.autoScale);
    applyKey(field, &TextFieldOrvane::setMultiline, layer.multiline);
    applyKey(field, &TextFieldOrvane::setRowSpacing, layer.rowSpacing);
    applyTextKeys(field, layer);
}

void applyKeys(ButtonOrvane& button, const DescriptorLayer& layer)
{
    applyKey(button, &ButtonOrvane::setFontAutoScale, layer.autoScale);
    applyKey(button, &ButtonOrvane::setFontMultiline, layer.multiline);
    applyTextKeys(button, layer);
    applyKey(button, &ButtonOrvane::setTextX, layer.textX);
    if (const auto& padding = layer.addHorizontalPadding) {
        button.addHorizontalPadding(padding->before, padding->after);
    }
    if (const auto& padding = layer.addVerticalPadding) {
        button.addVerticalPadding(padding->before, padding->after);
    }
    applyKey(button, &ButtonOrvane::setTouchPadding, layer.touchPadding);
}

// A text box takes no font, colour or alignment from its record, so those keys have no effect on
// it.
void applyKeys(TextBox& box, const DescriptorLayer& layer)
{
    applyKey(box, &TextBox::setFontSize, layer.fontSize);
    applyKey(box, &TextBox::setDefaultText, phraseOf(layer.defaultText));
    applyKey(box, &TextBox::setText, phraseOf(layer.text));
}

void applyPlacement(Node& node, const DescriptorLayer& layer)
{
    applyKey(node, &Node::setX, layer.x);
    applyKey(node, &Node::setY, layer.y);
    // The common scale is set first, so that a record with a scale of 2 and a scaleX of 3 ends
    // with 3 across and 2 down.
    if (layer.scale) {
        node.setScale(*layer.scale);
    }
    applyKey(node, &Node::setScaleX, layer.scaleX);
    applyKey(node, &Node::setScaleY, layer.scaleY);
    applyKey(node, &Node::setRotation, layer.rotation);
    applyKey(node, &Node::setPivotX, layer.pivotX);
    applyKey(node, &Node::setPivotY, layer.pivotY);
    if (layer.alignPivot) {
        node.alignPivot();
    }
    applyKey(node, &Node::setAlpha, layer.alpha);
    applyKey(node, &Node::setVisible, layer.visible);
    applyKey(node, &Node::setTouchable, layer.touchable);
}

template <typename Value>
bool isGiven(const std::optional<Value>& key)
{
    return key.has_value();
}

bool isGiven(std::string_view key)
{
    return !key.empty();
}

// NaN is the absent value of a plain number, so a 0 in the overlay counts as given and replaces
// the layer's number.
bool isGiven(double key)
{
    return !std::isnan(key);
}

// A plain flag has no absent value: an overlay can turn it on, but its false leaves the layer's
// true in place.
bool isGiven(bool key)
{
    return key;
}

}

void applyLayerKeys(Node& component, const DescriptorLayer& layer)
{
    if (auto* field = dynamic_cast<TextFieldOrvane*>(&component)) {
        applyKeys(*field, layer);
    } else if (auto* button = dynamic_cast<ButtonOrvane*>(&component)) {
        applyKeys(*button, layer);
    } else if (auto* box = dynamic_cast<TextBox*>(&component)) {
        applyKeys(*box, layer);
    } else if (auto* quad = dynamic_cast<engine::Quad*>(&component)) {
        applyKey(*quad, &engine::Quad::setColor, layer.color);
    } else if (auto* animation = dynamic_cast<Animation*>(&component)) {
        applyKey(*animation, &Animation::setColor, layer.color);
        applyKey(*animation, &Animation::setPlaySpeed, layer.playSpeed);
    }
    // Placement is also for components of a class that the chain above does not know. It comes
    // last, so that `alignPivot` works on a component that already has its text and font.
    applyPlacement(component, layer);
}

void mergeLayerKeys(DescriptorLayer& layer, const DescriptorLayer& overlay)
{
    using L = DescriptorLayer;
    // The pack holds member pointers, and the fold assigns them one after another. A key that is
    // not in the list below keeps the layer's value whatever the overlay says, so a new field of
    // the record has to be added there. The layer's name and the keys `remove`, `before` and
    // `after` are not merged.
    const auto merge = [&](auto... keys) {
        ((layer.*keys = isGiven(overlay.*keys) ? overlay.*keys : layer.*keys), ...);
    };
    merge(&L::type, &L::assetName, &L::x, &L::y, &L::width, &L::height, &L::scale9Grid, &L::text, &L::defaultText,
          &L::font, &L::fontSize, &L::color, &L::hAlign, &L::vAlign, &L::autoScale, &L::multiline, &L::rowSpacing,
          &L::textX, &L::addHorizontalPadding, &L::addVerticalPadding, &L::touchPadding, &L::scale, &L::scaleX,
          &L::scaleY, &L::rotation, &L::pivotX, &L::pivotY, &L::alignPivot, &L::alpha, &L::visible, &L::touchable,
          &L::playSpeed);
}

}
