/*
 * Centres a mirrored scene on the stage and scales each axis by the game area, just as CQGameView
 * places its bonus game.
 */
#include "gamemodule/games/cavernQuest/CQBackground.hpp"

#include "gamemodule/games/cavernQuest/MirroredScene.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

CQBackground::CQBackground()
{
    setName("background");
    add<MirroredScene>("background_cavy", engine::WHITE, 0);
    setPosition(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);
    setScale(GameArea::scaleX(), GameArea::scaleY());
}

}
