#include "gamemodule/games/luckyDials/LDGameView.hpp"

#include "gamemodule/Device.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "gamemodule/games/luckyDials/LDBackground.hpp"
#include "gamemodule/games/luckyDials/LDControlPanel.hpp"
#include "gamemodule/games/luckyDials/LDGameConfig.hpp"
#include "gamemodule/games/luckyDials/LDLeaderboard.hpp"
#include "gamemodule/games/luckyDials/LDReels.hpp"
#include "gamemodule/games/luckyDials/playerFeedback/LDPlayerFeedbackComponent.hpp"
#include "games/trellion/localisation/Language.hpp"

namespace reelhaven {

LDGameView::LDGameView(engine::Deferred<> readyToBegin)
    : SlotsGameView(std::make_unique<LDGameConfig>(), std::move(readyToBegin))
{
}

void LDGameView::setUp()
{
    SlotsGameView::setUp();
    RHAssetsManager::createLuckyDialsGameAssets(lifetime(), [this] { onGameAssetsLoaded(); });
}

void LDGameView::onGameAssetsLoaded()
{
    _background = add<LDBackground>();
    _reels = add<LDReels>(*_gameConfig);
    _controlPanel = add<LDControlPanel>(Device::isiPhoneX());
    _controlPanel->setX(_gameConfig->reelsOffsetFromLeft());
    _leaderboard = add<LDLeaderboard>();
    _bonusGameContainer = add<Sprite>();
    _playerFeedback = add<LDPlayerFeedbackComponent>(*_gameConfig);
    SlotsGameView::onGameAssetsLoaded();
}

void LDGameView::showPhaseOneBanner()
{
    const Language& language = Language::getInstance();
    _playerFeedback->showNotificationMessage(language.getPhrase(Language::MSG_LD_PHASE1_TITLE),
                                             language.getPhrase(Language::MSG_LD_PHASE1_STARTED), "rh");
}

}
