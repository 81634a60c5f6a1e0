#pragma once

#include "engine/display/Texture.hpp"
#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

class ChangeAvatarItem;

/// Lets the player choose a profile picture and uploads it. Every way out leads back to the player's own profile.
class RHChangePlayerPicturePopup final : public Popup {
public:
    void setup() override;
    void close() override;

    void onCloseTriggered();

protected:
    Descriptor getDescriptor() const override;

private:
    void buildScene(const engine::TexturePtr& currentPicture);
    void addItem(std::string_view avatarName, engine::TexturePtr texture);
    void select(const std::string& avatarName);
    void scrollBy(double distance);
    void confirm();

    std::shared_ptr<ChangeAvatarItem> _bigPicture;
    std::optional<std::string> _chosenName;
    engine::ChildLifetime _whileOpen{lifetime()};
    engine::ChildLifetime _whileChosen{lifetime()};
};

}
