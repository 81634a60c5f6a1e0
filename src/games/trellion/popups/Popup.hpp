#pragma once

#include "engine/core/Promise.hpp"
#include "games/trellion/components/SpriteWithDescriptor.hpp"

namespace reelhaven {

/// A modal window. The popup manager makes it, builds it and runs `setup`; whoever asked for it then hands it its
/// arguments, through an `init` or setters of its own class, which may be called again while it is shown.
class Popup : public SpriteWithDescriptor {
public:
    enum Priority { NORMAL_PRIORITY, HIGH_PRIORITY };

    static constexpr engine::EventType<> CLOSE{"close"};

    const std::string& type() const { return _type; }
    void setType(std::string_view type);
    Priority priority() const { return _priority; }

    void build() { buildWithDescriptor(getDescriptor()); }

    /// Centres and scales the popup. An override calls it first and then connects its buttons.
    virtual void setup();

    /// Asks the manager to take the popup away.
    virtual void close() { dispatchEvent(CLOSE); }

    virtual bool shouldAutoScaleDown() const { return true; }

    /// Whether the screen is dimmed under it.
    virtual bool showBlend() const { return true; }

    /// Runs each time the popup becomes the active one, also the first.
    virtual void updateOnReactivation() {}

    /// These grow the popup from its centre and shrink it again, and resolve when that is over.
    virtual engine::Promise<> animatePopupOpening();
    virtual engine::Promise<> animatePopupClosing();

    /// An inactive popup is faded and takes no touches, as while it waits for the server.
    virtual void setActive(bool active);

protected:
    /// For a subclass's constructor.
    void setPriority(Priority priority) { _priority = priority; }

    /// Its positions are those of the design screen.
    virtual Descriptor getDescriptor() const = 0;

    /// The point of the design screen that becomes the popup's own origin.
    virtual engine::Point getDescriptorOrigin() const;
    engine::NodePtr makeComponent(const DescriptorLayer& layer) override;

    /// The animations of a SlidingPopup, for the popups that slide but derive from another class.
    engine::Promise<> slideIn();
    engine::Promise<> slideOut();

    /// Widens a backdrop to the whole stage, about the popup's centre.
    void stretchAcrossStage(std::string_view layerName);

    /// Makes each press of that button close the popup.
    void closeOn(std::string_view layerName);

private:
    /// Nothing is built yet at this step, so a popup overrides `setup` instead.
    void setUp() final { SpriteWithDescriptor::setUp(); }

    std::string _type;
    Priority _priority = NORMAL_PRIORITY;
};

using PopupPtr = std::shared_ptr<Popup>;

}
