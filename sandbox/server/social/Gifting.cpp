/*
 * Keeps each player's gifts as JSON lists in the player's state and serves the routes that list,
 * send, collect and acknowledge them. Collecting takes the gift out of its list first and then
 * pays its chips, which also pushes the new balance and gift counts. Gifts between players are
 * limited by an activity record that is tied to the running period; gifts from the game are not. A
 * timer that renews itself tells the clients when a new period begins.
 */
#include "sandbox/server/social/Gifting.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "sandbox/server/Server.hpp"
#include "sandbox/server/accounts/Profiles.hpp"

#include <algorithm>
#include <cmath>

namespace sandbox {

using engine::Json;

namespace {

// Keys of a player's state. The three lists hold the gifts as they are sent to the client.
constexpr const char* PLAYER_GIFTS = "playerGifts";
constexpr const char* PROMOTIONS = "promotionGifts";
constexpr const char* APP_GIFTS = "appGifts";
// A running counter for gift ids, kept apart from the list so that taking gifts out does not lower
// it.
constexpr const char* GIFTS_RECEIVED = "giftsReceived";
// Holds "until", "collected" and, once something has been sent, "sent", an object whose keys are
// the ids of the recipients.
constexpr const char* ACTIVITY = "giftingActivity";

constexpr const char* FIRST_SENDERS[]{"104", "125"};
constexpr double MYSTERY_REWARDS[]{25, 50, 50, 75, 100, 150, 250, 500};

// Periods are counted from the epoch, so they are the same for all players and a 24-hour period
// ends at midnight UTC. At 90,000,000 ms the quotient is 1.04, so the end is 2 * 86,400,000 =
// 172,800,000. Exactly on a boundary the result is the next one.
double endOfPeriod()
{
    return (std::floor(engine::epochMillis() / Gifting::PERIOD.count()) + 1) * Gifting::PERIOD.count();
}

/// What the player has collected and sent in the running period.
Json activityOf(const Player& player)
{
    // A record from an earlier period has another "until" and is replaced by a fresh one, so
    // nothing has to reset the players at the change of period. The fresh record is only returned;
    // a caller that changes it must store it.
    const Json& kept = player.state[ACTIVITY];
    return kept["until"].number() == endOfPeriod() ? kept : Json::object({{"until", endOfPeriod()}, {"collected", 0}});
}

double collectionsLeft(const Player& player)
{
    return Gifting::COLLECTIONS_PER_PERIOD - activityOf(player)["collected"].number();
}

// Compares addresses to rule out a gift to oneself, so both arguments must be the server's own
// player objects and not copies.
bool maySend(const Player& sender, const Player& recipient)
{
    return &sender != &recipient && !activityOf(sender)["sent"].has(recipient.id);
}

bool hasExpired(const Json& gift)
{
    // Player gifts and promotions carry milliseconds under "expiry", app gifts seconds under
    // "expiryEpochSecond": 1,700 there means 1,700,000 ms. A gift has expired as soon as its
    // moment is reached.
    const double expiry = gift.has("expiry") ? gift["expiry"].number() : gift["expiryEpochSecond"].number() * 1000;
    return expiry <= engine::epochMillis();
}

/// Takes a gift out of one of the player's lists. It is undefined if there is none of that id.
Json take(Player& player, const char* list, const char* idKey, const std::string& id)
{
    Json taken;
    Json kept = Json::array();
    for (const Json& gift : player.state[list].items()) {
        // Should several gifts share the id, all of them leave the list and the last one is
        // returned.
        if (gift[idKey].text() == id) {
            taken = gift;
        } else {
            kept.push(gift);
        }
    }
    player.state.set(list, kept);
    return taken;
}

Reply refusal()
{
    return textReply("That gift cannot be collected", status::BAD_REQUEST);
}

}

Gifting::Gifting(Server& server)
    : Module(server)
{
    server.addPlayerRoute("GET api/1.1/gifting/get", [](const Player& player, const Request&) {
        return jsonReply(Json::object(
            {{"appToUserGifts", player.state[PROMOTIONS]}, {"userToUserGifts", player.state[PLAYER_GIFTS]}}));
    });
    server.addPlayerRoute("GET gifting/v1/app-gifts", [](const Player& player, const Request&) {
        return jsonReply(Json::object({{"appGifts", player.state[APP_GIFTS]}}));
    });
    server.addPlayerRoute("GET api/1.0/gifting/endOfGiftingPeriod", [](const Player&, const Request&) {
        return jsonReply(Json::object({{"endOfGiftingPeriod", endOfPeriod()}}));
    });
    server.addPlayerRoute("POST api/1.0/gifting/status", std::bind_front(&Gifting::statuses, this));
    server.addPlayerRoute("POST api/1.0/gifting/send", std::bind_front(&Gifting::send, this));
    server.addPlayerRoute("POST api/1.0/gifting/acknowledge", std::bind_front(&Gifting::acknowledge, this));
    // The path gives the gift's id first and then the way of collecting it.
    server.addPlayerRoute("POST api/1.0/gifting/collect/{}/{}", [this](Player& player, const Request& request) {
        return collect(player, request.arguments[0], request.arguments[1]);
    });
    server.addPlayerRoute("POST api/1.0/gifting/collectAppToUser/{}", [this](Player& player, const Request& request) {
        return collectAppGift(player, PROMOTIONS, "promoId", request.arguments[0]);
    });
    server.addPlayerRoute("POST gifting/v1/app-gifts/collect/{}", [this](Player& player, const Request& request) {
        return collectAppGift(player, APP_GIFTS, "id", request.arguments[0]);
    });

    // Players who exist already are welcomed here, and later ones through the signal below.
    for (Player& player : server.players().all()) {
        welcome(player);
    }
    server.players().created.connect(lifetime(), [this](Player& player) { welcome(player); });
    server.players().connected.connect(lifetime(), [this](const Player& player) { pushStatus(player); });
    awaitRollOver();
}

void Gifting::welcome(Player& player)
{
    // The stored app gift list doubles as the mark of a welcomed player. Collecting the gift
    // leaves an empty list behind rather than removing the key, so the welcome is not repeated.
    if (player.house || player.state.has(APP_GIFTS)) {
        return;
    }
    const double expiry = engine::epochMillis() + 30 * PERIOD.count();
    player.state.set(PROMOTIONS, Json::array({Json::object({{"promoId", "welcome"},
                                                            {"gameType", "SLOTS"},
                                                            {"expiry", engine::numberToText(expiry)},
                                                            {"amount", 10'000},
                                                            {"title", "Welcome to the show"},
                                                            {"description", "10,000 chips on the house"}})}));
    // The seconds are rounded up, so that this gift does not expire before the promotion that
    // shares its expiry time.
    player.state.set(APP_GIFTS, Json::array({Json::object({{"id", "lucky-start"},
                                                           {"gameType", "SLOTS"},
                                                           {"expiryEpochSecond", std::ceil(expiry / 1000)},
                                                           {"amount", 2'500},
                                                           {"name", "A lucky start"},
                                                           {"description", "2,500 chips for your first spins"}})}));
    for (const char* id : FIRST_SENDERS) {
        // A first sender who does not exist is passed over, and the player simply starts with
        // fewer gifts.
        if (const Player* sender = server().players().find(id)) {
            deliver(*sender, player);
        }
    }
}

// House players receive nothing. For others the gift is stored before the pushes, so that the
// counts in pushStatus() include it. When the counter stands at 2 the new gift gets id "3", even
// if the first two have been collected.
void Gifting::deliver(const Player& sender, Player& recipient, engine::Milliseconds life)
{
    if (recipient.house) {
        return;
    }
    const int number = engine::toInt32(recipient.state[GIFTS_RECEIVED].number()) + 1;
    Json gifts = recipient.state[PLAYER_GIFTS];
    gifts.push(Json::object({{"giftId", std::to_string(number)},
                             {"sender", sender.id},
                             {"expiry", engine::numberToText(engine::epochMillis() + life.count())},
                             {"acknowledged", false}}));
    recipient.state.set(GIFTS_RECEIVED, number).set(PLAYER_GIFTS, gifts);
    server().push().toPlayer(recipient.id, "GIFT_RECEIVED", Json::object());
    pushStatus(recipient);
}

// Unknown ids are left out of the answer. The player's own id comes back as "GIFTED", because
// maySend() refuses it.
Reply Gifting::statuses(const Player& player, const Request& request) const
{
    Json list = Json::array();
    for (const std::string& id : engine::split(request.text("csvPlayerIds"), ",")) {
        if (const Player* other = server().players().find(id)) {
            list.push(
                Json::object({{"playerId", id},
                              {"displayName", other->name},
                              {"urlForImage", server().module<Profiles>().detailsOf(*other, "picture")["pictureUrl"]},
                              {"giftable", maySend(player, *other) ? "GIFTABLE" : "GIFTED"}}));
        }
    }
    return jsonReply(list);
}

Reply Gifting::send(Player& player, const Request& request)
{
    for (const std::string& id : engine::split(request.text("csvPlayerIds"), ",")) {
        // The check runs anew for each id and the sending is recorded before the next one, so
        // "7,7" delivers a single gift. Ids that are unknown or already served are skipped, and
        // the reply is the same either way.
        if (Player* recipient = server().players().find(id); recipient && maySend(player, *recipient)) {
            Json activity = activityOf(player);
            Json sent = activity["sent"];
            player.state.set(ACTIVITY, activity.set("sent", sent.set(id, true)));
            deliver(player, *recipient);
        }
    }
    return jsonReply();
}

Reply Gifting::collect(Player& player, const std::string& giftId, const std::string& way)
{
    // Checked before the gift is taken, so a player with no collections left, or a request with an
    // unknown way, does not lose the gift.
    if (collectionsLeft(player) <= 0 || (way != "TAKE_MONEY" && way != "GAMBLE")) {
        return refusal();
    }
    // take() has already removed the gift when its expiry is judged. An expired gift is therefore
    // gone after the refusal, but it uses up no collection.
    if (const Json gift = take(player, PLAYER_GIFTS, "giftId", giftId); gift.isNone() || hasExpired(gift)) {
        return refusal();
    }
    // Counted before pay(), whose status push then shows the reduced number of collections.
    Json activity = activityOf(player);
    player.state.set(ACTIVITY, activity.set("collected", activity["collected"].number() + 1));

    // Gambling draws an index into the eight rewards. 50 fills two of the places, and the table
    // averages 1,200 / 8 = 150 against the fixed 100.
    const double reward =
        way == "GAMBLE" ? MYSTERY_REWARDS[server().random().below(std::size(MYSTERY_REWARDS))] : FIXED_REWARD;
    pay(player, reward);
    return jsonReply(Json::object({{"reward", reward}}));
}

// Serves both lists of gifts from the game, which differ in the key that holds the id. The amount
// comes from the gift itself, and the collection limit does not apply.
Reply Gifting::collectAppGift(Player& player, const char* list, const char* idKey, const std::string& id)
{
    const Json gift = take(player, list, idKey, id);
    if (gift.isNone() || hasExpired(gift)) {
        return refusal();
    }
    pay(player, gift["amount"].number());
    return jsonReply();
}

// Drops the named gifts without paying for them or using up a collection. Ids that are not in the
// list change nothing.
Reply Gifting::acknowledge(Player& player, const Request& request)
{
    for (const std::string& id : engine::split(request.text("csvGiftIds"), ",")) {
        take(player, PLAYER_GIFTS, "giftId", id);
    }
    pushStatus(player);
    return jsonReply();
}

// The chips are added first, so that the pushed balance includes them.
void Gifting::pay(Player& player, double chips)
{
    Players::addChips(player, chips);
    server().players().pushBalance(player);
    pushStatus(player);
}

void Gifting::pushStatus(const Player& player)
{
    const auto waiting = [&player](const char* list) {
        // Counts the gifts for which hasExpired() is false: three gifts with one expired give 2.
        return std::ranges::count(player.state[list].items(), false, hasExpired);
    };
    const Json counts = Json::object({{"collectionsRemainingForCurrentPeriod", collectionsLeft(player)},
                                      {"giftsWaitingToBeCollected", waiting(PLAYER_GIFTS)},
                                      {"appToUserGiftsWaitingToBeCollected", waiting(PROMOTIONS)}});
    server().push().toPlayer(player.id, "GIFTING_PLAYER_COLLECTION_STATUS",
                             Json::object({{"PLAYER_COLLECTION_STATUS", counts}}));
}

// A new period restores the allowance without any write to the players' state, so the clients have
// to be told. The delay is worked out afresh each time, which keeps late timers from adding up.
void Gifting::awaitRollOver()
{
    engine::after(lifetime(), engine::Milliseconds(endOfPeriod() - engine::epochMillis()), [this] {
        for (const Player& player : server().players().all()) {
            pushStatus(player);
        }
        awaitRollOver();
    });
}

}
