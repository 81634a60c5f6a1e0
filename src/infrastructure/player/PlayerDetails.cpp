/*
 * Reads player records from JSON and merges them with details already held. withNumbersInRange
 * sets numbers outside their limits to null, fromObject turns a record into PlayerDetails and
 * flags a damaged balance or level, and over fills the flagged values from the held details.
 * fromObject makes no range check of its own, so out-of-range numbers have to be removed before it
 * runs.
 */
#include "infrastructure/player/PlayerDetails.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/game/Chips.hpp"
#include "infrastructure/game/LevelRange.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/player/BuddyCountRange.hpp"

#include <fmt/core.h>

#include <cmath>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PlayerDetails");

// Entries are looked up by field name, so each name in PLAYER_NUMBERS needs one here.
constexpr engine::Range PLAYER_FIELDS[]{
    // Chips are never owed, and no balance comes to more than any amount of chips may.
    {.field = "balance", .lowest = 0, .highest = MOST_CHIPS},
    {.field = "balanceSnapshot", .lowest = 0, .highest = MOST_CHIPS},
    playerLevelRange("level"),
    buddyCountRange("friends"),
};

/// The numbers of a record, and of the presence inside it, that its readers take.
constexpr std::string_view PLAYER_NUMBERS[]{"balanceSnapshot", "level", "friends"};

/// The last of a player's locations is the current table.
std::optional<PlayerLocation> currentLocationOf(const engine::Json& player)
{
    // The presence inside the record comes first, and the record's own list counts only if that
    // one is empty. An empty list is skipped before back() is called on it.
    for (const engine::Json* list : {&player["status"]["locations"], &player["locations"]}) {
        if (!list->items().empty()) {
            return PlayerLocation::fromObject(list->items().back());
        }
    }
    return std::nullopt;
}

}

const RangeTable PLAYER_RANGES = PLAYER_FIELDS;

engine::Json withNumbersInRange(engine::Json player)
{
    if (!player.isObject()) {
        return player;
    }
    for (const std::string_view field : PLAYER_NUMBERS) {
        const engine::Json& value = player[field];
        // A text that holds no number is read as the record's rules read a member left out: a balance that is no
        // number, a level of 0.
        const double number = value.number();
        // Missing values, texts without a number and numbers within range stay untouched. A
        // "friends" of 12 is kept, while -1 is below the lowest count, so it is logged and set to
        // null.
        if (value.isNone() || std::isnan(number) || rangeOf(PLAYER_RANGES, field).holds(number)) {
            continue;
        }
        // Logged before the member is replaced, so that the message shows the offending value and
        // not null.
        LOG.warn(fmt::format("A player's {} is out of range: {}", field, value.dump()));
        player.set(field, nullptr);
    }
    // The presence has the same number fields, so it goes through the same check. The recursion
    // ends at a record whose status is not an object.
    if (player["status"].isObject()) {
        player.set("status", withNumbersInRange(player["status"]));
    }
    return player;
}

std::optional<PlayerLocation> PlayerLocation::fromObject(const engine::Json& object)
{
    // Without an object there is no location at all, whereas an object that lacks members gives a
    // location with empty texts.
    if (object.isNone()) {
        return std::nullopt;
    }
    return PlayerLocation{.id = object["locationId"].textOr(""),
                          .name = object["locationName"].textOr(""),
                          .gameType = object["gameType"].textOr(""),
                          .family = object["family"].textOr("")};
}

std::string PlayerLocation::toString() const
{
    return fmt::format("PlayerLocation{{id={},name={},gameType={},family={}}}", id, name, gameType, family);
}

std::optional<PlayerDetails> PlayerDetails::fromObject(std::string playerId, const engine::Json& object)
{
    if (object.isNone()) {
        return std::nullopt;
    }
    const engine::Json& balance = object["balanceSnapshot"];
    const engine::Json& level = object["level"];
    return PlayerDetails{.playerId = std::move(playerId),
                         .playerName = object["nickname"].optionalText(),
                         .pictureUrl = object["pictureUrl"].optionalText(),
                         .balance = isDamaged(balance) ? engine::NOT_A_NUMBER : balance.number(),
                         .location = currentLocationOf(object),
                         .online = object["online"].truthy(),
                         .relationshipType = object["relationshipType"].optionalText(),
                         .playerLevel = isDamaged(level) ? 0 : engine::toInt32(level.number()),
                         .damaged = {.balance = isDamaged(balance), .playerLevel = isDamaged(level)}};
}

PlayerDetails PlayerDetails::over(const PlayerDetails& held) const
{
    // Only the two flagged values can come from the held details; the rest is this record's, even
    // where it is empty. A record with balance 500 and a damaged level, laid over a held balance
    // of 300 and level 7, gives 500 and 7.
    PlayerDetails merged = *this;
    if (damaged.balance) {
        merged.balance = held.balance;
    }
    if (damaged.playerLevel) {
        merged.playerLevel = held.playerLevel;
    }
    // The gaps are filled now, so the flags are cleared; otherwise a later merge would replace
    // these values again.
    merged.damaged = {};
    return merged;
}

std::string PlayerDetails::toString() const
{
    // The damage flags are not printed, so a damaged level shows as a plain 0.
    return fmt::format("PlayerDetails{{playerId={},playerName={},pictureUrl={},balance={},location={},online={},"
                       "relationshipType={},playerLevel={},numberOfBuddies={},giftable={}}}",
                       playerId, playerName.value_or("null"), pictureUrl.value_or("null"),
                       engine::numberToText(balance), location ? location->toString() : "null", online,
                       relationshipType.value_or("null"), playerLevel, numberOfBuddies, giftable);
}

}
