#pragma once

#include "engine/display/Sprite.hpp"

#include <span>

namespace reelhaven {

class BuddyLayer;
class ChatLayer;
class GiftLayer;
class SocialLayer;

/// The side panel. Its tabs stick out at the screen's right edge, and a tap or a drag on one slides it out.
class SocialCenter final : public engine::Sprite {
public:
    static constexpr std::string_view GIFT = "gift";
    static constexpr std::string_view BUDDY = "buddy";
    static constexpr std::string_view CHAT = "chat";
    static constexpr std::string_view GAME_TABS[]{GIFT, BUDDY, CHAT};
    static constexpr std::string_view LOBBY_TABS[]{GIFT, BUDDY};

    static constexpr double WIDTH = 600;
    static constexpr double MARGIN = 100;

    static constexpr engine::EventType<> OPEN_CHAT{"open_chat", engine::Bubbles::Yes};
    static constexpr engine::EventType<> OPEN_BUDDIES{"open_buddies", engine::Bubbles::Yes};
    static constexpr engine::EventType<> OPEN_GIFTING{"open_gifting", engine::Bubbles::Yes};

    /// Takes one of the two lists above.
    explicit SocialCenter(std::span<const std::string_view> tabs);

    /// Has the gift and buddy layers fetch their data again.
    void resetOnTextureLoss();

    /// Null in a panel without that tab.
    ChatLayer* getChatLayer() const { return _chatLayer.get(); }

private:
    void onAddedToStage();
    void onTabTouch(engine::Event<engine::Touch>& event);
    void onTabReleased(SocialLayer& layer);

    void open();
    void close();

    /// Hides the content of every other layer, and of all for null.
    void showContentOf(SocialLayer* shown);
    double toParentX(engine::Point global) const;

    std::shared_ptr<GiftLayer> _giftLayer;
    std::shared_ptr<BuddyLayer> _buddyLayer;
    std::shared_ptr<ChatLayer> _chatLayer;

    double _initialPosition = 0;
    double _openPosition = 0;

    /// Changes only when a slide is over.
    bool _closed = true;

    const Node* _currentTab = nullptr;
    bool _currentTabHasChanged = false;
};

}
