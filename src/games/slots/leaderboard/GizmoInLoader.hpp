#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

#include <string>
#include <string_view>

namespace reelhaven {

class Animation;
class TextFieldOrvane;

/// A round player tile of the screen that shows while a machine is opened. Its origin is its middle.
class GizmoInLoader final : public engine::Sprite {
public:
    explicit GizmoInLoader(bool isMe = false);

    /// The own tile shows its player as soon as the picture has arrived, and the others when their search stops.
    void setPlayerData(const std::string& playerId, std::string_view name);

    /// The own tile has no search.
    void startLoogingForPlayerAnimation(double speed);
    void stopLookingForPlayerAnimation();

private:
    void addPlayerPicture(engine::TexturePtr texture);

    bool _isMe;
    engine::SpritePtr _background = add<Sprite>();
    std::shared_ptr<Animation> _search;
    engine::ImagePtr _picture;
    std::shared_ptr<TextFieldOrvane> _nameText;
};

}
