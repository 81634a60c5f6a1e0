#include "gamemodule/services/ReelhavenService.hpp"

#include "engine/container/Wiring.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/popups/error/RHErrorPopup.hpp"
#include "gamemodule/services/ChangeReader.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/community/NewsItem.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("ReelhavenService");

/// What becomes of a change that is part of the table's history when the player arrives.
enum class Initial { Handled, Dropped };

struct ChangeType {
    std::string_view name;

    /// Null for a type that is accepted without effect.
    void (ChangeReader::*read)();
    Initial initial = Initial::Handled;
};

using Decoder = ReelhavenService;

constexpr ChangeType CHANGE_TYPES[]{
    {Decoder::GAME_STARTED, &ChangeReader::gameStarted},
    {Decoder::PLAYERS, &ChangeReader::players},
    {Decoder::SEAT_JOINED, &ChangeReader::seatJoined},
    {Decoder::SEAT_LEFT, &ChangeReader::seatLeft},
    {Decoder::SEAT_KICKED, &ChangeReader::seatKicked, Initial::Dropped},
    {Decoder::BET_PLACED, &ChangeReader::betPlaced},
    {Decoder::BET_FAILED, &ChangeReader::betFailed, Initial::Dropped},
    {Decoder::REELS_SPUN, &ChangeReader::reelsSpun, Initial::Dropped},
    {Decoder::WHEELS_COLLECTED, &ChangeReader::wheelsCollected, Initial::Dropped},
    {Decoder::BET_SETTLED, &ChangeReader::betSettled, Initial::Dropped},
    {"BetSettled", nullptr},
    {Decoder::BONUS_WHEEL_TYPE_SELECTED, &ChangeReader::bonusWheelTypeSelected},
    {Decoder::SCATTERED_WHEELS_ACHIEVED, &ChangeReader::scatteredWheelsAchieved},
    {Decoder::SCATTER_BONUS, &ChangeReader::scatteredBonus},
    {Decoder::WHEEL_OF_FORTUNE_SPUN, &ChangeReader::wheelOfFortuneSpun},
    {Decoder::WHEEL_UNLOCKED, &ChangeReader::wheelUnlocked},
    {Decoder::SEATED_AT_WHEEL, &ChangeReader::seatedAtWheel},
    {Decoder::SCATTERED_WIN, nullptr},
    {Decoder::BONUS_SYMBOLS_COLLECTED, &ChangeReader::bonusSymbolsCollected, Initial::Dropped},
    {Decoder::SELECT_LUCKY_POSITIONS, &ChangeReader::selectLuckyPositions},
    {Decoder::LUCKY_POSITION_SELECTED, &ChangeReader::luckyPositionSelected},
    {Decoder::GUMMY_FALL_BONUS_GAME_RESULTS, &ChangeReader::gummyFallBonusGameResults},
    {Decoder::BONUS_GAME_STARTED, &ChangeReader::bonusGameStarted},
    {Decoder::SELECT_LUCKY_POSITION, &ChangeReader::selectLuckyPosition},
    {Decoder::BONUS_ROUND_RESULTS, &ChangeReader::bonusRoundResults},
    {Decoder::BONUS_GAME_RESULTS, &ChangeReader::bonusGameResults},
};

void showError(void (RHErrorPopup::*state)())
{
    if (const auto popup = PopupManager::getInstance().addPopupOnce<RHErrorPopup>(PopupManager::ERROR)) {
        (*popup.*state)();
    }
}

/// The news has the figures only in its prose: "... level 12 and won a bonus of 5000 chips". Throws an Error for a text
/// of another form.
PlayerLevelUpMessage levelUpIn(const std::string& prose)
{
    const Fields clauses = Fields(prose, "level").list(1, "and");
    return {.level = clauses.signedWhole(0), .chipReward = clauses.list(1, "of").list(1, "chips").signedWhole(0)};
}

}

ReelhavenService::ReelhavenService(engine::MessageBus& bus, PlayerService& playerService)
    : _bus(bus)
    , _playerService(playerService)
{
}

void ReelhavenService::wire(engine::Wiring<ReelhavenService>& wiring)
{
    wiring.on(&ReelhavenService::gameStatusWarningsHandler);
    wiring.on(&ReelhavenService::handleErrorMessage);
    wiring.on(&ReelhavenService::receiveTableProperties);
    wiring.on(&ReelhavenService::processChange);
    wiring.on(&ReelhavenService::onNewsEventMessage);

    // At the next table that seat is somebody else's, whose leaving must not be taken for a kick.
    wiring.on<GoBackToLobbyMessage>(&ReelhavenService::forgetOwnSeat);
}

void ReelhavenService::gameStatusWarningsHandler(const GameStatusWarnings& warnings)
{
    LOG.warn(warnings.warningMessage);
}

void ReelhavenService::handleErrorMessage(const ErrorMessage& message)
{
    const std::string text = message.data.textOr("");
    if (text == "Unable to join, bonus game in progress") {
        LOG.error(text);
        showError(&RHErrorPopup::setToBonusGameInProgress);
    } else if (text == "Unable to join, you are already playing") {
        LOG.error(text);
    } else if (text == "Unable to join, the table is full") {
        LOG.error(text + ". joinMode=" + (_joinMode ? _joinMode->toString() : "null"));
        showError(&RHErrorPopup::setTableFull);
    } else if (engine::contains(text, "Session Expired.")) {
        LOG.error(text);
        _bus.dispatch(BetFailedCommand{.errorMsg = text});
    } else if (engine::contains(text, "table is closed")) {
        LOG.error(text);
        _bus.dispatch(BetFailedCommand{.errorMsg = text, .tableClosed = true});
    } else {
        LOG.error("Unhandled game error: " + text);
    }
}

void ReelhavenService::receiveTableProperties(const TablePropertiesMessage& message)
{
    const auto properties = std::make_shared<const ReelhavenTableProperties>(message.tableProperties);
    LOG.debug(properties->toString());
    _bus.dispatch(TablePropertiesReceivedMessage{properties});
}

void ReelhavenService::processChange(const Change& change)
{
    _lastProcessedIncrement = change.increment;

    const std::string name = change.type.value_or("null");
    const ChangeType* type = std::ranges::find(CHANGE_TYPES, name, &ChangeType::name);
    if (type == std::end(CHANGE_TYPES)) {
        throw engine::Error(" does not implement this change type: " + name);
    }
    if (type->read && !(change.isInitialRendering && type->initial == Initial::Dropped)) {
        ChangeReader reader(change, _bus, _playerService.playerId(), _ownSeat);
        (reader.*type->read)();
    }
}

void ReelhavenService::onNewsEventMessage(const NewsEventMessage& message)
{
    const NewsItem item = NewsItem::fromObject(message.data);
    if (item.type == NewsItem::NEWS_ITEM_TYPE_LEVEL) {
        const PlayerLevelUpMessage levelUp = levelUpIn(item.shortMessageText.value_or(""));
        _playerService.requestLatestBalance();
        _bus.dispatch(levelUp);
    }
}

}
