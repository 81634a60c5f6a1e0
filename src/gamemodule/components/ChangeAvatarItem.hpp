#pragma once

#include "engine/display/Button.hpp"

namespace reelhaven {

class GizmoAvatar;

/// One picture to choose from: a disc in a ring, about the origin.
class ChangeAvatarItem final : public engine::Button {
public:
    /// The name of the player's picture on the social network.
    static constexpr std::string_view GET_PIC_FROM_FACEBOOK = "GET_PIC_FROM_FACEBOOK";

    ChangeAvatarItem(std::string_view avatarName, engine::TexturePtr texture);

    const std::string& getAvatarName() const { return _avatarName; }

    /// Fades the new picture in.
    void updatePlayerPicture(std::string_view avatarName, engine::TexturePtr texture);

    void startLoadingAnimation();
    void stopLoadingAnimation();

private:
    void show(std::string_view avatarName, engine::TexturePtr texture);
    void fadeIn(engine::Seconds time);

    std::string _avatarName;
    std::shared_ptr<GizmoAvatar> _picture;
    engine::NodePtr _spinner;
    engine::NodePtr _badge;
    engine::ChildLifetime _fading{lifetime()};
};

}
