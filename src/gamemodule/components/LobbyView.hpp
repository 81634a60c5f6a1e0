#pragma once

#include "engine/core/Json.hpp"
#include "games/trellion/components/SpriteWithDescriptor.hpp"

namespace reelhaven {

class LobbyAvatar;
class LobbyMenu;
struct NameChange;
struct PlayerBalanceMessage;

/// The screen between tables: the machines' carousel, the balance, the options and the player's badge. Each entry
/// builds a new one.
class LobbyView : public SpriteWithDescriptor {
public:
    LobbyMenu& menu() const { return *_menu; }

protected:
    void setUp() override;
    engine::NodePtr construct(const DescriptorLayer& layer) override;

    /// Builds the background, the carousel and the light beam.
    virtual void composeTheScene();

    /// Moves what belongs at the right edge there, on a stage that is wider than the design screen.
    virtual void stretch();

private:
    LobbyAvatar& badge() const;

    void rebuildSocialCenter();
    void listen();
    void requestBalance();
    void requestLevel();
    void onLevel(const engine::Json& reply);
    void onPlayGame(const std::string& buttonId);
    void onBalance(const PlayerBalanceMessage& message);
    void onTexturesRestored();
    void openProfile();
    void onNameChanged(engine::Event<NameChange>& event);
    void onPictureChanged(engine::Event<>& event);

    std::shared_ptr<LobbyMenu> _menu;
    engine::NodePtr _socialCenter;
};

}
