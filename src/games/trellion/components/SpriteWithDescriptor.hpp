#pragma once

#include "engine/display/Sprite.hpp"
#include "games/trellion/components/DescriptorLayer.hpp"

#include <map>

namespace reelhaven {

class IComponentFactory;

/// A view that builds its components from a descriptor and keeps them by layer name, which becomes their node name.
/// It does not scale itself. The operations by name do nothing where there is no such component.
class SpriteWithDescriptor : public engine::Sprite {
public:
    SpriteWithDescriptor();

    /// The base with the overlay's records removed from it, inserted into it or merged into their namesakes. Throws an
    /// Error if `remove`, `before` or `after` names a layer that is not there.
    static std::vector<DescriptorLayer> overlayDescriptors(Descriptor base, Descriptor overlay);

    /// Puts the component on top. Null is ignored.
    void addComponent(std::string_view layerName, const engine::NodePtr& component);
    void buildWithDescriptor(Descriptor descriptor);

    /// Null if there is no component of that name and class.
    template <typename T = engine::Node>
    std::shared_ptr<T> getComponent(std::string_view layerName) const
    {
        return std::dynamic_pointer_cast<T>(findComponent(layerName));
    }

    /// For a component that must be there: throws an Error if it is not.
    template <typename T = engine::Node>
    T& component(std::string_view layerName) const
    {
        T* found = getComponent<T>(layerName).get();
        if (!found) {
            failForLackOf(layerName);
        }
        return *found;
    }

    /// Of a text, a button or a text box.
    void setText(std::string_view layerName, std::string_view text);

    using Sprite::setAlpha;
    using Sprite::setVisible;

protected:
    IComponentFactory& factory() const { return _factory; }

    /// Both give null for a record that builds nothing. `construct` makes the bare component of the record's kind.
    virtual engine::NodePtr makeComponent(const DescriptorLayer& layer);
    virtual engine::NodePtr construct(const DescriptorLayer& layer);

    void setAlpha(std::string_view layerName, double alpha);
    void setEnabled(std::string_view layerName, bool enabled);
    void setVisible(std::string_view layerName, bool visible);
    void setTextProperties(std::string_view layerName, int size, engine::Color color, HAlign hAlign = HAlign::Center,
                           VAlign vAlign = VAlign::Center);
    void setButtonState(std::string_view layerName, std::string_view element);
    void setButtonColor(std::string_view layerName, std::string_view color);

    /// `addListener("button_ok", engine::TRIGGERED, this, &View::onOk)`. Adding it twice does nothing.
    template <typename Data, typename Receiver, typename Method>
    void addListener(std::string_view layerName, const engine::EventType<Data>& type, Receiver* receiver, Method method)
    {
        if (const engine::NodePtr found = findComponent(layerName)) {
            found->addEventListener(type, receiver, method);
        }
    }

    template <typename Data, typename Receiver, typename Method>
    void removeListener(std::string_view layerName, const engine::EventType<Data>& type, Receiver* receiver,
                        Method method)
    {
        if (const engine::NodePtr found = findComponent(layerName)) {
            found->removeEventListener(type, receiver, method);
        }
    }

    /// Calls the action at each press of that button.
    engine::Handle onTriggered(std::string_view layerName, std::function<void()> action);

    void onDispose() override;

private:
    engine::NodePtr findComponent(std::string_view layerName) const;
    [[noreturn]] static void failForLackOf(std::string_view layerName);

    IComponentFactory& _factory;
    std::map<std::string, engine::NodePtr, std::less<>> _components;
};

}
