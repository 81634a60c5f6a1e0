#include "gamemodule/services/ReelhavenService.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "gamemodule/data/Fields.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/popups/error/RHErrorPopup.hpp"
#include "gamemodule/services/ChangeTypes.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/trellion/general/PlayNowOperation.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/community/NewsItem.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/game/LevelRange.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("ReelhavenService");

void showError(void (RHErrorPopup::*state)())
{
    if (const auto popup = PopupManager::getInstance().addPopupOnce<RHErrorPopup>(PopupManager::ERROR)) {
        (*popup.*state)();
    }
}

/// The table refuses a bet for a stake or a count of lines that its properties do not allow, or for a seat that the
/// player does not have, with a text that begins so.
constexpr std::string_view BET_REFUSED = "Unable to bet";

/// Refusals that say nothing of the stake: the table takes no bets at the moment, and takes them again by itself.
constexpr std::array<std::string_view, 2> BETTING_PAUSED{"Unable to bet, betting is not allowed in the",
                                                         "Unable to bet, your wheel spin is not complete"};

bool refusesTheStake(std::string_view text)
{
    return text.starts_with(BET_REFUSED) &&
           std::ranges::none_of(BETTING_PAUSED, [text](std::string_view paused) { return text.starts_with(paused); });
}

/// What the news of a level may say and still make sense. A number outside its range is damage.
constexpr struct {
    engine::Range level;
    engine::Range chipReward;
} LEVEL_UP_RANGES{
    // A level that the prose does not give as a number reads as 0, as a record's level that is left out does.
    .level = playerLevelRange("level"),
    // The reward is kept in 32 bits.
    .chipReward = {.field = "chip reward", .lowest = 0, .highest = 2'147'483'647},
};

/// A figure is cut to a whole one, and one that is no number reads as 0. Either must then make sense for the field.
std::int32_t figureAt(const Fields& fields, std::size_t position, const engine::Range& range)
{
    const double figure = fields.amount(position);
    return engine::toInt32(range.checked(std::isnan(figure) ? 0 : std::trunc(figure)));
}

/// The news has the figures only in its prose: "... level 12 and won a bonus of 5000 chips". Throws an Error for a text
/// of another form, and engine::OutOfRange for a figure that makes no sense.
PlayerLevelUpMessage levelUpIn(const std::string& prose)
{
    const Fields clauses = Fields(prose, "level").list(1, "and");
    return {.level = figureAt(clauses, 0, LEVEL_UP_RANGES.level),
            .chipReward = figureAt(clauses.list(1, "of").list(1, "chips"), 0, LEVEL_UP_RANGES.chipReward)};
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
    wiring.on(&ReelhavenService::readSeat);
    wiring.on(&ReelhavenService::onNewsEventMessage);

    wiring.on<GoBackToLobbyMessage>(&ReelhavenService::leaveTable);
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
        if ((_ownSeat || _seatedByStatus) && refusesTheStake(text)) {
            // The properties in effect may have come damaged in a way that their reader cannot tell, such as a ladder
            // that still rises with a step of the wrong size, and they come only with the stay's first status. The
            // player would bet in vain until leaving the table, so the table is asked for them again.
            Services::playNowOperation().requestTableProperties();
        }
    }
}

void ReelhavenService::receiveTableProperties(const TablePropertiesMessage& message)
{
    if (!message.tableProperties.isObject()) {
        // The properties are a set of keys, and a value of another kind holds none of them. Read as a set it would give
        // every property its missing reading, such as a ladder of one bet of nothing. Only this value is damage, so the
        // properties in effect stay and the rest of the status is read.
        LOG.warn("Keeping the table's properties as they were, since the status brings something else in their place");
        return;
    }
    std::shared_ptr<const ReelhavenTableProperties> properties;
    try {
        properties = std::make_shared<const ReelhavenTableProperties>(message.tableProperties, _tableProperties.get());
    } catch (const engine::OutOfRange& damage) {
        // Nothing in the set can be taken. The properties in effect stay, and the status is read again from the server.
        LOG.warn(fmt::format("Dropping the table's properties, since none of them makes sense, such as {}: {}",
                             damage.field(), engine::numberToText(damage.value())));
        _bus.dispatch(UnreadableUpdateMessage{});
        return;
    }
    for (const DamagedTableProperty& damage : properties->damage()) {
        LOG.warn(fmt::format("Keeping the table's {} as it was, since {} makes no sense", damage.field,
                             engine::numberToText(damage.value)));
    }
    if (properties->readsDamageAsMissing()) {
        // Such a field has no good value yet, and the table would be played by the server's defaults, such as a ladder
        // of one bet of nothing, while the properties come only with the stay's first status.
        Services::playNowOperation().requestTableProperties();
    }
    _tableProperties = properties;
    LOG.debug(properties->toString());
    _bus.dispatch(TablePropertiesReceivedMessage{properties});
}

void ReelhavenService::readSeat(const GameStatusChangesMessage& message)
{
    // The change that seats the player may be lost on the way, and a document without changes brings none. Every
    // document says whether the player holds a seat, so a bet that the table refuses then still tells of its stake.
    if (message.changes) {
        _seatedByStatus = !message.isObserver;
    }
}

void ReelhavenService::processChange(const Change& change)
{
    const double before = _lastProcessedIncrement;
    // The server is asked for the changes after this one, so it must be an increment that the server has reached.
    // A change that is refused counts as processed as well: asked for again, it would come again.
    if (change.isIncrementBacked) {
        _lastProcessedIncrement = change.increment;
    }

    try {
        readChange(change, _bus, _playerService.playerId(), _ownSeat);
    } catch (const engine::OutOfRange& damage) {
        const std::string what = fmt::format("a {} change whose {} makes no sense: {}", change.type.value_or("null"),
                                             damage.field(), engine::numberToText(damage.value()));
        if (isRefusedAgain(change)) {
            // Asked for again, the server has sent the same change, so it is the server's own and no damage on the
            // way. Nothing in the game can show it: it is left behind, the state that it would have changed stays as
            // it was, and the rest of its document plays.
            LOG.warn("Leaving behind " + what);
            _refusedChange.reset();
            return;
        }
        // A number that makes no sense may be damage on the way: the change is asked for once more, from the one
        // before it, and until it comes again nothing of it is kept.
        LOG.warn("Dropping " + what);
        _refusedChange = RefusedChange{change.increment, change.type, change.details};
        _lastProcessedIncrement = before;
        _bus.dispatch(UnreadableUpdateMessage{});
    } catch (const UnknownChangeType&) {
        // Not damage, but a change that this game can do without: asked for again, it would only come again.
        throw;
    } catch (const engine::Error& damage) {
        // A change whose details do not have the form of its type, such as a stop more than there are reels, would
        // come again just the same if it were asked for. It is refused alone, and the changes after it play.
        LOG.error(fmt::format("Dropping a {} change that cannot be read: {}", change.type.value_or("null"),
                              damage.message()));
    }
}

bool ReelhavenService::isRefusedAgain(const Change& change) const
{
    return _refusedChange && _refusedChange->increment == change.increment && _refusedChange->type == change.type &&
           _refusedChange->details == change.details;
}

void ReelhavenService::leaveTable()
{
    // Somebody else's leaving that seat must not be taken for a kick, and another table's values are no good values
    // of the next one.
    _ownSeat.reset();
    _seatedByStatus = false;
    _refusedChange.reset();
    _tableProperties.reset();
}

void ReelhavenService::onNewsEventMessage(const NewsEventMessage& message)
{
    const NewsItem item = NewsItem::fromObject(message.data);
    if (item.type != NewsItem::NEWS_ITEM_TYPE_LEVEL) {
        return;
    }
    try {
        const PlayerLevelUpMessage levelUp = levelUpIn(item.shortMessageText.value_or(""));
        _playerService.requestLatestBalance();
        _bus.dispatch(levelUp);
    } catch (const engine::OutOfRange& damage) {
        // Damage on the way: the player's item is subscribed afresh, which fetches the balance and the level.
        LOG.warn(fmt::format("Dropping the news of a level whose {} makes no sense: {}", damage.field(),
                             engine::numberToText(damage.value())));
        _bus.dispatch(UnreadableUpdateMessage{});
    }
}

}
