#include "games/trellion/mediators/BuddyService.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "games/trellion/mediators/GiftEvent.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/communication/RoutingKey.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/community/Presence.hpp"
#include "infrastructure/gifting/GiftingService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/session/SessionService.hpp"

#include <algorithm>
#include <iterator>

namespace reelhaven {

using engine::Json;
using engine::Promise;

namespace {

constexpr const char* DETAILS = "name,picture,balance,level,number_of_friends,online,locations";

/// Settles as the request does, once its answer has been stored.
template <typename T, typename Store>
Promise<> whenStored(engine::Lifetime& owner, const Promise<T>& request, Store store)
{
    const engine::Deferred<> stored;
    request.then(owner, std::move(store))
        .then(owner, [stored] { stored.resolve(); })
        .fail(owner, [stored](const engine::ErrorPtr& error) { stored.reject(error); });
    return stored.promise();
}

/// Only a presence push can take a player off a table.
void takePresence(PlayerDetails& player, const Json& presence)
{
    player.online = presence["online"].truthy();
    if (const auto location = currentLocationIn(presence)) {
        player.location = location;
    }
}

}

BuddyService::BuddyService(PlayerService& playerService, GiftingService& gifting, OrvaneMessageDispatcher& dispatcher,
                           OrvaneWebApi& webApi, SessionService& session)
    : _playerService(playerService)
    , _gifting(gifting)
    , _dispatcher(dispatcher)
    , _webApi(webApi)
    , _session(session)
    , _reload(lifetime(), [this] { return loadBuddies(std::exchange(_presenceWanted, false)); })
{
}

void BuddyService::wire(engine::Wiring<BuddyService>& wiring)
{
    wiring.on(&BuddyService::onPlayerLoggedIn);
    wiring.on(&BuddyService::onPlayerBalanceMessage);
    wiring.on(&BuddyService::onPlayerStatusChanged);
    wiring.on(&BuddyService::handleFriendRelationshipMessage);
    wiring.on(GiftEvent::GIFT_SENT.name, &BuddyService::onGiftSend);
    wiring.on(&BuddyService::onUpdatesLost);
}

Promise<> BuddyService::requestPlayerDetails(const std::string& playerId, bool updateRequired)
{
    if (_requestedPlayerDetails.contains(playerId) && !updateRequired) {
        return Promise<>::resolved();
    }
    markAsRequested(_requestedPlayerDetails, playerId);
    // A reply that failed, as one with damage in it does, changes no record and keeps the mark: the views and the
    // balance changes that ask within the pause are answered from the store, so however often they ask, the server is
    // asked once in the pause.
    return whenStored(_requests, _playerService.requestPlayerDetails({playerId}, DETAILS),
                      [this](const Json& reply) { storeDetails(reply); });
}

void BuddyService::storeDetails(const Json& reply)
{
    for (const Json& entry : reply.items()) {
        if (const engine::OptionalText id = entry["playerId"].optionalText()) {
            PlayerDetails& player = *recordOf(*id);
            // A number that the reply took out as damage leaves the one that the record holds.
            const auto take = [&entry](std::string_view field, auto& held, auto read) {
                if (!isDamaged(entry[field])) {
                    held = read(entry[field].number());
                }
            };
            take("balanceSnapshot", player.balance, [](double number) { return number; });
            take("friends", player.numberOfBuddies, engine::toInt32);
            take("level", player.playerLevel, engine::toInt32);
            player.playerName = entry["nickname"].optionalText();
            player.pictureUrl = entry["pictureUrl"].optionalText();
            takePresence(player, entry);
        }
    }
}

Promise<> BuddyService::requestPlayerGiftable(const std::string& playerId)
{
    return requestPlayersGiftable({playerId});
}

Promise<> BuddyService::requestPlayersGiftable(const std::vector<std::string>& playerIds)
{
    // Whoever asks, a retry of the mediator's as much as a view, nobody is asked about twice in the pause.
    std::vector<std::string> unasked;
    std::ranges::remove_copy_if(playerIds, std::back_inserter(unasked),
                                [this](const std::string& id) { return giftableAskedLately(id); });
    if (unasked.empty()) {
        return Promise<>::resolved();
    }
    for (const std::string& id : unasked) {
        markAsRequested(_requestedPlayerGiftable, id);
    }
    // A reply that failed keeps the marks too, so the questions within the pause are answered from the store.
    return whenStored(_requests, _gifting.checkPlayerGiftingStatus(unasked),
                      [this](const std::vector<GiftableBuddy>& statuses) {
                          for (const GiftableBuddy& status : statuses) {
                              recordOf(status.playerId)->giftable = status.eligible();
                          }
                      });
}

void BuddyService::acceptInvitation(const std::string& playerId)
{
    _playerService.respondOnFriendRequest(playerId, true);
    setRelationship(*recordOf(playerId), PlayerDetails::FRIEND);
}

void BuddyService::rejectInvitation(const std::string& playerId)
{
    _playerService.respondOnFriendRequest(playerId, false);
    if (const auto found = _players.find(playerId); found != _players.end()) {
        setRelationship(*found->second, std::nullopt);
        _players.erase(found);
    }
}

Promise<Json> BuddyService::getRandomOnlinePlayers()
{
    const engine::Deferred<Json> result;
    _webApi.execute(
        lifetime(), HttpRequest::GET, OrvaneHttpEndpoints::RANDOM_PLAYERS, {},
        [result](const Json& reply) { result.resolve(reply); },
        [result](const engine::ErrorPtr& error) { result.reject(error); });
    return result.promise();
}

void BuddyService::onPlayerLoggedIn(const PlayerLoggedIn& message)
{
    if (std::exchange(_ownerId, message.playerId) != message.playerId) {
        _requests.cancelAll();
        _presenceAgain.reset();
        _reload.reset();
        _players.clear();
        _idsByRelationship.clear();
        _requestedPlayerDetails.clear();
        _requestedPlayerGiftable.clear();
        _presenceWanted = false;
    }
    loadBuddies(false);
}

void BuddyService::onUpdatesLost(const PushUpdatesLostMessage& message)
{
    // Presence and relationships come as changes to the records, so one that was lost leaves a buddy shown online, or
    // at a table, or a buddy at all, until that buddy's next change. Only the server's whole answer puts the records
    // right again.
    if (message.routingKey.channel() == PlayerRoutingKey::CHANNEL && !_ownerId.empty() && _session.sessionActive()) {
        _presenceWanted = true;
        _reload.request();
    }
}

Promise<> BuddyService::loadBuddies(bool withPresence)
{
    const engine::Deferred<> stored;
    _playerService.requestBuddiesNames()
        .then(_requests,
              [this, withPresence, stored](const Json& reply) {
                  const auto names = buddyNamesIn(reply);
                  if (!names) {
                      // An answer without its list has no buddy to add, as one with an empty list has, so the buddies
                      // are announced as they are held. It names nobody, so it is asked for again for the names.
                      _dispatcher.dispatch(ClientMessage(PLAYERS_LOADED));
                      stored.reject(makeError(OrvaneErrorCodes::GENERIC_ERROR,
                                              "The buddies' names reply holds no list of buddies"));
                      return;
                  }
                  storeNames(*names, withPresence);
                  stored.resolve();
                  if (withPresence) {
                      refreshPresence();
                  }
              })
        .fail(_requests, [stored](const engine::ErrorPtr& error) { stored.reject(error); });
    // Nothing else asks for the names until a relationship changes, so a refused answer is asked for again. The fetch
    // after lost updates waits for the same whole answer, so it is the one retry: it follows its pause, which grows
    // while the answers keep failing, and it fetches the presence too if any load that failed was to.
    stored.promise().fail(_requests, [this, withPresence] {
        _presenceWanted = _presenceWanted || withPresence;
        if (!_session.sessionLost()) {
            _reload.refused();
        }
    });
    return stored.promise();
}

void BuddyService::storeNames(const BuddyNames& names, bool mendsLostUpdates)
{
    std::set<std::string> named;
    for (const auto& [id, name] : names) {
        // A name that was no text leaves the one that the record has, and a buddy first known from it has none.
        const bool known = _players.contains(id);
        PlayerDetails& buddy = *recordOf(id);
        if (name || !known) {
            buddy.playerName = name;
        }
        setRelationship(buddy, PlayerDetails::FRIEND);
        named.insert(id);
    }
    // A log-in adds the buddies that it is told of and keeps those it already holds, who keep their relationship until
    // a change of it comes. After lost updates, though, such a change may never come, and the answer names every
    // buddy, so one that it leaves out has been removed by a change that was lost; unless an entry had no id, for that
    // may be the buddy left out.
    const bool takesTheUnnamedAway = mendsLostUpdates && names.whole;
    for (const BuddyPtr& buddy : takesTheUnnamedAway ? getAllBuddies() : Buddies{}) {
        if (!named.contains(buddy->playerId)) {
            setRelationship(*recordOf(buddy->playerId), std::nullopt);
            _dispatcher.dispatch(ClientMessage(RELATIONSHIP_STATUS_CHANGED, BuddyPtr(buddy)));
        }
    }
    _dispatcher.dispatch(ClientMessage(PLAYERS_LOADED));
}

void BuddyService::refreshPresence()
{
    Buddies listed = getAllBuddies();
    std::ranges::copy(getRequests(), std::back_inserter(listed));
    if (listed.empty()) {
        return;
    }
    std::vector<std::string> ids;
    for (const BuddyPtr& buddy : listed) {
        ids.push_back(buddy->playerId);
    }
    _playerService.requestPlayerDetails(ids, DETAILS)
        .then(_requests,
              [this, listed](const Json& reply) {
                  _presenceAgain.answered();
                  // The answer is the whole of each player's state, so a player that it places at no table sits at
                  // none.
                  for (const Json& entry : reply.items()) {
                      if (const engine::OptionalText id = entry["playerId"].optionalText()) {
                          recordOf(*id)->location.reset();
                      }
                  }
                  storeDetails(reply);
                  for (const BuddyPtr& buddy : listed) {
                      _dispatcher.dispatch(ClientMessage(PLAYER_STATUS_CHANGED, BuddyPtr(buddy)));
                  }
              })
        // This answer mends presence changes that were lost, so a refused one would leave them lost.
        .fail(_requests, [this] { _presenceAgain.refused([this] { refreshPresence(); }); });
}

void BuddyService::onPlayerBalanceMessage(const PlayerBalanceMessage& message)
{
    // A new guest's first balance is pushed between the registration and the log-in, when the server would refuse.
    if (const engine::OptionalText id = _playerService.playerId(); id && _session.sessionActive()) {
        requestPlayerDetails(*id).then(_requests,
                                       [this, id, balance = message.balance] { recordOf(*id)->balance = balance; });
    }
}

void BuddyService::onPlayerStatusChanged(const CommunityStatusMessage& message)
{
    for (const auto& [id, entry] : playersIn(message.data)) {
        const auto player = recordOf(id);
        player->location.reset();
        takePresence(*player, entry);
        _dispatcher.dispatch(ClientMessage(PLAYER_STATUS_CHANGED, BuddyPtr(player)));
    }
}

void BuddyService::handleFriendRelationshipMessage(const CommunityRelationshipMessage& message)
{
    for (const auto& [id, entry] : playersIn(message.data)) {
        const auto player = recordOf(id);
        player->playerName = entry["nickname"].optionalText();
        player->pictureUrl = entry["pictureUrl"].optionalText();
        setRelationship(*player, entry["relationshipType"].optionalText());
        if (!entry["status"].isNone()) {
            takePresence(*player, entry["status"]);
        }
        _dispatcher.dispatch(ClientMessage(RELATIONSHIP_STATUS_CHANGED, BuddyPtr(player)));
    }
}

void BuddyService::onGiftSend(const GiftEvent& event)
{
    recordOf(event.playerId)->giftable = false;
}

std::shared_ptr<PlayerDetails> BuddyService::recordOf(const std::string& playerId)
{
    std::shared_ptr<PlayerDetails>& record = _players[playerId];
    if (!record) {
        record = std::make_shared<PlayerDetails>(PlayerDetails{.playerId = playerId});
    }
    return record;
}

Buddies BuddyService::playersOfType(const char* relationshipType) const
{
    Buddies players;
    for (const std::string& id : idsOfType(relationshipType)) {
        players.push_back(_players.at(id));
    }
    return players;
}

const std::set<std::string>& BuddyService::idsOfType(const char* relationshipType) const
{
    static const std::set<std::string> NONE;
    const auto found = _idsByRelationship.find(std::string_view(relationshipType));
    return found == _idsByRelationship.end() ? NONE : found->second;
}

void BuddyService::setRelationship(PlayerDetails& player, engine::OptionalText relationshipType)
{
    if (player.relationshipType) {
        if (const auto found = _idsByRelationship.find(*player.relationshipType); found != _idsByRelationship.end()) {
            found->second.erase(player.playerId);
        }
    }
    player.relationshipType = std::move(relationshipType);
    if (player.relationshipType) {
        _idsByRelationship[*player.relationshipType].insert(player.playerId);
    }
}

void BuddyService::markAsRequested(std::set<std::string>& requested, const std::string& playerId)
{
    requested.insert(playerId);
    engine::after(_requests, REQUEST_PAUSE, [&requested, playerId] { requested.erase(playerId); });
}

}
