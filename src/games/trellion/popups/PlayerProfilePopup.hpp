#pragma once

#include "engine/display/Texture.hpp"
#include "games/trellion/popups/Popup.hpp"
#include "infrastructure/player/PlayerDetails.hpp"

namespace reelhaven {

/// The framework's profile of another player, with the actions that suit the relationship to that player.
class PlayerProfilePopup : public Popup {
public:
    void setup() override;
    void init(const std::string& playerId);

    /// Offers the actions for what the buddy store holds of the player, which is null for a stranger.
    void showRelationship(const PlayerDetails* stored);

protected:
    Descriptor getDescriptor() const override;

    virtual void fillData(const engine::Json& reply);
    virtual bool isJoiningFriendButtonEnabled() const;
    virtual void resizeAvatar(Node& picture);
    virtual void setReducedSize(bool reduced);

    virtual void onAccept();
    virtual void onIgnore();
    virtual void onAddBuddy();
    virtual void onJoin();
    virtual void onGift();
    virtual void onRemove();
    virtual void onRemoveConfirm();

private:
    void setLoading(bool loading);
    void showPicture(const engine::TexturePtr& texture);

    std::string _playerId;
    std::string _playerName;

    /// None also if the buddy sits at the player's own table.
    std::optional<PlayerLocation> _location;
};

}
