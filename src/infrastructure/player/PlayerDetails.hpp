#pragma once

#include "engine/core/Json.hpp"
#include "infrastructure/util/RangeTable.hpp"

namespace reelhaven {

/// What the readers of players' records accept: balances, levels and counts of buddies.
extern const RangeTable PLAYER_RANGES;

/// A player's record as a reply or a push gives it, with a null, and a warning that names the field, in place of each
/// number that makes no sense, its presence's included. Each reader keeps such a field as it was and takes the rest, so
/// that damage to one number of one player costs that number alone, and never the other players of the reply.
engine::Json withNumbersInRange(engine::Json player);

/// A member that damage was taken out of. The server writes no null where a number belongs: in its place a null would
/// read as 0.
inline bool isDamaged(const engine::Json& value)
{
    return value.type() == engine::Json::Type::Null;
}

/// The table at which a player sits.
struct PlayerLocation {
    /// The table's id.
    std::string id;
    std::string name;
    std::string gameType;

    /// The name of the machine's SlotFamilyEnum.
    std::string family;

    static std::optional<PlayerLocation> fromObject(const engine::Json& object);
    std::string toString() const;
    bool operator==(const PlayerLocation&) const = default;
};

/// The public record of any player.
struct PlayerDetails {
    /// Relationships, as seen from the current player.
    static constexpr const char* FRIEND = "FRIEND";
    static constexpr const char* INVITATION_SEND = "INVITATION_SEND";
    static constexpr const char* INVITATION_RECEIVED = "INVITATION_RECEIVED";
    static constexpr const char* RANDOM_PLAYER = "RANDOM_PLAYER";

    std::string playerId;
    engine::OptionalText playerName = "";
    engine::OptionalText pictureUrl = "";
    double balance = 0;
    std::optional<PlayerLocation> location;
    bool online = false;
    engine::OptionalText relationshipType;
    int playerLevel = 0;
    int numberOfBuddies = 0;
    bool giftable = false;

    /// The numbers that damage was taken out of, read as if they had been left out: a balance that is no number, the
    /// first level. A store keeps what it held for them.
    struct Damaged {
        bool balance = false;
        bool playerLevel = false;
    } damaged;

    /// Reads one player of a details reply or a buddy push. Missing texts are none and a missing balance is NaN.
    static std::optional<PlayerDetails> fromObject(std::string playerId, const engine::Json& object);

    /// This newer record in place of the held one, but for the numbers that damage was taken out of, which stay as the
    /// held one has them: the server never meant a damaged number to empty a balance or take a level away.
    PlayerDetails over(const PlayerDetails& held) const;
    std::string toString() const;
};

}
