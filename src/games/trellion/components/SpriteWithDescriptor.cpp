/*
 * Turns a list of layer records into child components that can later be reached by name.
 * `buildWithDescriptor` takes the records in order, so a later one lies above an earlier one, and
 * sends each through `makeComponent`, `construct` and the table of kinds, most of which ask the
 * factory. `addComponent` then enters the result in the map that the operations by name search.
 * `overlayDescriptors` touches no component: it only combines two lists of records.
 */
#include "games/trellion/components/SpriteWithDescriptor.hpp"

#include "engine/controls/List.hpp"
#include "engine/controls/ScrollContainer.hpp"
#include "games/trellion/components/Alphabet.hpp"
#include "games/trellion/components/AnimatedButton.hpp"
#include "games/trellion/components/ChatBox.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/components/LayerKeys.hpp"
#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {
namespace {

using engine::NodePtr;
using Layer = const DescriptorLayer&;
using Layers = std::vector<DescriptorLayer>;

// The member function is a template argument, so that each instance is a plain function whose
// address fits `Kind::make`.
template <auto Operation>
NodePtr fromBoxAndAsset(IComponentFactory& factory, Layer layer)
{
    return (factory.*Operation)(layer.width, layer.height, layer.assetName);
}

template <auto Operation>
NodePtr fromGrid(IComponentFactory& factory, Layer layer)
{
    return (factory.*Operation)(layer.assetName, layer.width, layer.height, layer.scale9Grid);
}

template <auto Operation>
NodePtr fromRecord(IComponentFactory& factory, Layer layer)
{
    return (factory.*Operation)(layer);
}

NodePtr makeSprite(IComponentFactory&, Layer)
{
    return engine::make<engine::Sprite>();
}

// Only the box is needed here, since the font, the colour and the text follow in `applyLayerKeys`.
NodePtr makeText(IComponentFactory& factory, Layer layer)
{
    return factory.getTextField(layer.width, layer.height);
}

NodePtr makeScrollContainer(IComponentFactory&, Layer layer)
{
    // `fmax` gives its other argument when one is NaN, so a record without a size makes a
    // container of 0 by 0. A negative size also becomes 0.
    return engine::make<engine::ScrollContainer>(std::fmax(layer.width, 0), std::fmax(layer.height, 0));
}

struct Kind {
    std::string_view type;
    NodePtr (*make)(IComponentFactory&, Layer);
};

// `construct` searches this table by type. A type without a row builds nothing and raises no
// error.
constexpr Kind KINDS[]{
    {TYPE_SPRITE, makeSprite},
    {TYPE_IMAGE, fromBoxAndAsset<&IComponentFactory::getImage>},
    {TYPE_ANIMATION, fromRecord<&IComponentFactory::getAnimation>},
    {TYPE_ANIMATED_BUTTON, fromBoxAndAsset<&IComponentFactory::getAnimatedButton>},
    {TYPE_TEXT, makeText},
    {TYPE_BUTTON, fromBoxAndAsset<&IComponentFactory::getButton>},
    {TYPE_ALPHABET, fromRecord<&IComponentFactory::getAlphabet>},
    {TYPE_CHATBOX, fromRecord<&IComponentFactory::getChatBox>},
    {TYPE_TEXTBOX, fromRecord<&IComponentFactory::getTextBox>},
    {TYPE_BACKGROUND, fromBoxAndAsset<&IComponentFactory::getBackground>},
    {TYPE_FRAME, fromBoxAndAsset<&IComponentFactory::getFrame>},
    {TYPE_SCALE9, fromGrid<&IComponentFactory::getScale9Image>},
    {TYPE_SCALE9_BUTTON, fromGrid<&IComponentFactory::getScale9Button>},
    {TYPE_LIST, fromBoxAndAsset<&IComponentFactory::getList>},
    {TYPE_LOADING_INDICATOR, fromRecord<&IComponentFactory::getLoadingIndicator>},
    {TYPE_TOURNAMENT_BUDDIES, fromBoxAndAsset<&IComponentFactory::getTournamentBudies>},
    {TYPE_SCROLL_CONTAINER, makeScrollContainer},
};

Layers::iterator requireLayer(Layers& layers, std::string_view name, const std::string& key)
{
    const auto found = std::ranges::find(layers, name, &DescriptorLayer::layerName);
    if (found == layers.end()) {
        throw engine::Error("Descriptor overlay failed ('" + key + "' was used, but base layer was missing)");
    }
    return found;
}

}

SpriteWithDescriptor::SpriteWithDescriptor()
    : _factory(Services::componentFactory())
{
}

// The steps have a fixed order, however the overlay is sorted: removals, then `before`, then
// `after`, then the rest. A removed layer can therefore no longer serve as an anchor, while an
// `after` record may name a layer that a `before` record has brought in. The work is done on a
// copy, and the base stays as it was.
Layers SpriteWithDescriptor::overlayDescriptors(Descriptor base, Descriptor overlay)
{
    Layers result(base.begin(), base.end());
    Layers before;
    Layers after;
    Layers merged;
    for (Layer layer : overlay) {
        if (layer.remove) {
            result.erase(requireLayer(result, layer.layerName, "remove"));
        } else {
            (!layer.before.empty() ? before : !layer.after.empty() ? after : merged).push_back(layer);
        }
    }
    // Each record goes directly in front of its anchor, in overlay order: b and c before a give b,
    // c, a. The anchor key is cleared in the inserted copy, so that the result carries no leftover
    // instruction.
    for (Layer layer : before) {
        result.insert(requireLayer(result, layer.before, "before"), layer)->before = {};
    }
    // Walked backwards, because each record lands directly behind its anchor: for b and c after a,
    // c goes in first and then b, which gives a, b, c. An anchor that is itself an `after` record
    // must therefore stand later in the overlay than the record that names it, or `requireLayer`
    // throws.
    for (auto layer = after.rbegin(); layer != after.rend(); ++layer) {
        result.insert(requireLayer(result, layer->after, "after") + 1, *layer)->after = {};
    }
    for (Layer layer : merged) {
        // The search also covers what was inserted or appended so far, so two plain records of one
        // new name end as a single layer.
        const auto namesake = std::ranges::find(result, layer.layerName, &DescriptorLayer::layerName);
        namesake == result.end() ? result.push_back(layer) : mergeLayerKeys(*namesake, layer);
    }
    return result;
}

// The name is set first, because the map's key is read back from the node. If a name is used
// twice, it leads to the later component.
void SpriteWithDescriptor::addComponent(std::string_view layerName, const NodePtr& component)
{
    if (component) {
        component->setName(std::string(layerName));
        _components[component->name()] = addChild(component);
    }
}

void SpriteWithDescriptor::buildWithDescriptor(Descriptor descriptor)
{
    for (Layer layer : descriptor) {
        addComponent(layer.layerName, makeComponent(layer));
    }
}

// The keys are applied here and not in `construct`, so a subclass that overrides `construct` still
// gets them set on whatever it returns.
NodePtr SpriteWithDescriptor::makeComponent(Layer layer)
{
    NodePtr made = layer.type.empty() ? nullptr : construct(layer);
    if (made) {
        applyLayerKeys(*made, layer);
    }
    return made;
}

NodePtr SpriteWithDescriptor::construct(Layer layer)
{
    const Kind* kind = std::ranges::find(KINDS, layer.type, &Kind::type);
    return kind == std::end(KINDS) ? nullptr : kind->make(_factory, layer);
}

void SpriteWithDescriptor::setText(std::string_view layerName, std::string_view text)
{
    if (const auto field = getComponent<TextFieldOrvane>(layerName)) {
        field->setText(text);
    } else if (const auto button = getComponent<ButtonOrvane>(layerName)) {
        button->setText(text);
    } else if (const auto box = getComponent<TextBox>(layerName)) {
        box->setText(text);
    }
}

void SpriteWithDescriptor::setAlpha(std::string_view layerName, double alpha)
{
    if (const NodePtr found = findComponent(layerName)) {
        found->setAlpha(alpha);
    }
}

// Components of other classes than these two are left as they are.
void SpriteWithDescriptor::setEnabled(std::string_view layerName, bool enabled)
{
    if (const auto button = getComponent<ButtonOrvane>(layerName)) {
        button->setEnabled(enabled);
    } else if (const auto box = getComponent<TextBox>(layerName)) {
        box->setEnabled(enabled);
    }
}

void SpriteWithDescriptor::setVisible(std::string_view layerName, bool visible)
{
    if (const NodePtr found = findComponent(layerName)) {
        found->setVisible(visible);
    }
}

// The record names just these four keys, and the component's class decides which of them count: a
// text field or a button takes all four, a text box only the size.
void SpriteWithDescriptor::setTextProperties(std::string_view layerName, int size, engine::Color color, HAlign hAlign,
                                             VAlign vAlign)
{
    if (const NodePtr found = findComponent(layerName)) {
        applyLayerKeys(*found, {.fontSize = size, .color = color, .hAlign = hAlign, .vAlign = vAlign});
    }
}

void SpriteWithDescriptor::setButtonState(std::string_view layerName, std::string_view element)
{
    if (const auto button = getComponent<ButtonOrvane>(layerName)) {
        button->addElement(element);
    }
}

void SpriteWithDescriptor::setButtonColor(std::string_view layerName, std::string_view color)
{
    if (const auto button = getComponent<ButtonOrvane>(layerName)) {
        button->setButtonColor(color);
    }
}

// The action is registered with the view's lifetime. Where there is no such component, the action
// is dropped and the handle is an empty one.
engine::Handle SpriteWithDescriptor::onTriggered(std::string_view layerName, std::function<void()> action)
{
    const NodePtr found = findComponent(layerName);
    return found ? found->on(engine::TRIGGERED, lifetime(), std::move(action)) : engine::Handle();
}

void SpriteWithDescriptor::onDispose()
{
    // A view may have moved some of them into other containers.
    for (const auto& [layerName, held] : _components) {
        held->dispose();
    }
    Sprite::onDispose();
}

// The map compares with `std::less<>`, so a `string_view` is looked up without making a string of
// it.
NodePtr SpriteWithDescriptor::findComponent(std::string_view layerName) const
{
    const auto found = _components.find(layerName);
    return found == _components.end() ? nullptr : found->second;
}

// The header's `component` template relies on this never returning, as it dereferences the pointer
// right after the check.
void SpriteWithDescriptor::failForLackOf(std::string_view layerName)
{
    throw engine::Error("The view has no such component: " + std::string(layerName));
}

}
