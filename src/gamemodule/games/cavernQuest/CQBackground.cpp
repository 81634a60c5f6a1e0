#include "gamemodule/games/cavernQuest/CQBackground.hpp"

#include "gamemodule/games/cavernQuest/MirroredScene.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

CQBackground::CQBackground()
{
    setName("background");
    add<MirroredScene>("background_cavy");
    setPosition(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);
    setScale(GameArea::scaleX(), GameArea::scaleY());
}

}
