#include "infrastructure/buddy/BuddyRelationshipService.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/communication/RoutingKey.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/community/Presence.hpp"
#include "infrastructure/gifting/GiftingService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"

#include <algorithm>
#include <unordered_map>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("BuddyRelationshipService");
constexpr const char* PRESENCE = "name,picture,balance,level,number_of_friends,online,locations";

}

BuddyRelationshipService::BuddyRelationshipService(PlayerService& players, GiftingService& gifting)
    : _players(players)
    , _gifting(gifting)
    , _reload(lifetime(), [this] { return requestNames(std::exchange(_presenceWanted, false)); })
{
}

void BuddyRelationshipService::wire(engine::Wiring<BuddyRelationshipService>& wiring)
{
    wiring.on<ClientMessage>(ClientMessage::LOGGED_OUT, &BuddyRelationshipService::onLogout);
    wiring.on(&BuddyRelationshipService::onPlayerLoggedIn);
    wiring.on(&BuddyRelationshipService::handleFriendRelationshipMessage);
    wiring.on(&BuddyRelationshipService::handlePlayerStatusMessage);
    wiring.on(&BuddyRelationshipService::onUpdatesLost);
}

void BuddyRelationshipService::onLogout()
{
    _requests.cancelAll();
    _presenceAgain.reset();
    _reload.reset();
    _presenceWanted = false;
    _playerBuddies = {};
    _named.clear();
}

void BuddyRelationshipService::onPlayerLoggedIn(const PlayerLoggedIn& message)
{
    if (std::exchange(_ownerId, message.playerId) != message.playerId) {
        onLogout();
        _updateGiftableList = true;
    }
}

void BuddyRelationshipService::handleFriendRelationshipMessage(const CommunityRelationshipMessage& message)
{
    for (const auto& [id, entry] : playersIn(message.data)) {
        _playerBuddies.addBuddy(PlayerDetails::fromObject(id, entry).value());
    }
    requestNames(false);
    _playerBuddies.updateBuddiesCounts();
}

void BuddyRelationshipService::onUpdatesLost(const PushUpdatesLostMessage& message)
{
    // The members and their presence are kept by applying changes, so after a lost one only the server's whole answer
    // is sound: the names as after a relationship change, then where each member is.
    if (message.routingKey.channel() == PlayerRoutingKey::CHANNEL && !_ownerId.empty()) {
        _presenceWanted = true;
        _reload.request();
    }
}

engine::AnyPromise BuddyRelationshipService::requestNames(bool mendsLostUpdates)
{
    const engine::Deferred<> taken;
    _players.requestBuddiesNames()
        .then(_requests,
              [this, taken, mendsLostUpdates](const engine::Json& reply) {
                  // An answer without its list adds nobody, as an empty list does, and is announced the same way. It
                  // tells nothing of who the buddies are, though, so it mends no lost update, and is asked for again.
                  const std::optional<BuddyNames> names = buddyNamesIn(reply);
                  onBuddiesNames(names.value_or(BuddyNames{.whole = false}), mendsLostUpdates && names);
                  if (!names) {
                      taken.reject(makeError(OrvaneErrorCodes::GENERIC_ERROR,
                                             "The buddies' names reply holds no list of buddies"));
                      return;
                  }
                  if (mendsLostUpdates) {
                      refreshPresence();
                  }
                  taken.resolve();
              })
        .fail(_requests, [taken](const engine::ErrorPtr& error) { taken.reject(error); });
    // Nothing else asks for the names until a relationship changes, so a refused answer is asked for again. The fetch
    // after lost updates waits for the same whole answer, so it is the one retry: it follows its pause, which grows
    // while the answers keep failing. The presence that lost updates want stays wanted until an answer comes.
    taken.promise().fail(_requests, [this, mendsLostUpdates] {
        LOG.debug("Buddies names error!");
        _presenceWanted = _presenceWanted || mendsLostUpdates;
        if (!Services::sessionService().sessionLost()) {
            _reload.refused();
        }
    });
    return taken.promise();
}

void BuddyRelationshipService::onBuddiesNames(const BuddyNames& names, bool mendsLostUpdates)
{
    std::set<std::string> named;
    for (const auto& [id, name] : names) {
        // The names only add friends: a member whom they tell of again stays as the pushes left them, a request
        // among them, since the answer says nothing of what has changed since.
        if (!isBuddy(id)) {
            _playerBuddies.addBuddy({.playerId = id, .playerName = name, .relationshipType = PlayerDetails::FRIEND});
        }
        named.insert(id);
    }
    // A member whom an answer leaves out stays, since taking a buddy away is for a relationship push to tell. After
    // lost updates, though, that push may be the one lost, and the answer names every friend, so a friend that an
    // earlier answer named and this one does not has been taken away. Presence makes a request look like a friend here,
    // so only the answers tell friends. Where an entry had no id, that may be the one left out, and nobody goes.
    const bool takesTheUnnamedAway = mendsLostUpdates && names.whole;
    for (const std::string& id : _named) {
        if (!named.contains(id) && isBuddy(id)) {
            if (takesTheUnnamedAway) {
                _playerBuddies.removeBuddy(id);
            } else {
                named.insert(id);
            }
        }
    }
    _named = std::move(named);
    _playerBuddies.updateBuddiesCounts();
    generateGiftableBuddiesList();
    announceChange();
}

void BuddyRelationshipService::refreshPresence()
{
    const std::vector<std::string> ids = _playerBuddies.buddyIds();
    if (ids.empty()) {
        return;
    }
    _players.requestPlayerDetails(ids, PRESENCE)
        .then(_requests,
              [this](const engine::Json& reply) {
                  _presenceAgain.answered();
                  for (const engine::Json& entry : reply.items()) {
                      const engine::OptionalText id = entry["playerId"].optionalText();
                      if (id && isBuddy(*id)) {
                          // Read as a presence change, which leaves the member's relationship as it is.
                          const engine::OptionalText relationship = _playerBuddies.getBuddy(*id)->relationshipType;
                          _playerBuddies.updateBuddy(PlayerDetails::fromObject(*id, entry).value());
                          _playerBuddies.getBuddy(*id)->relationshipType = relationship;
                      }
                  }
                  _playerBuddies.updateBuddiesCounts();
                  announceChange();
              })
        // This answer mends presence changes that were lost, so a refused one would leave them lost.
        .fail(_requests, [this] { _presenceAgain.refused([this] { refreshPresence(); }); });
}

void BuddyRelationshipService::handlePlayerStatusMessage(const CommunityStatusMessage& message)
{
    for (const auto& [id, entry] : playersIn(message.data)) {
        _playerBuddies.updateBuddy(PlayerDetails::fromObject(id, entry).value());
        if (isBuddy(id)) {
            _playerBuddies.getBuddy(id)->relationshipType = PlayerDetails::FRIEND;
        }
    }
    _playerBuddies.updateBuddiesCounts();
    announceChange();
}

void BuddyRelationshipService::acceptFriendInvite(const std::string& playerId, bool accept)
{
    _players.respondOnFriendRequest(playerId, accept);
    if (!accept) {
        _playerBuddies.removeBuddy(playerId);
    } else if (isBuddy(playerId)) {
        _playerBuddies.updateBuddiesCounts();
        _playerBuddies.getBuddy(playerId)->relationshipType = PlayerDetails::FRIEND;
    }
    announceChange();
}

void BuddyRelationshipService::requestAddFriend(const std::string& playerId)
{
    _players.addFriend(playerId);
}

void BuddyRelationshipService::requestRemoveFriend(const std::string& playerId)
{
    _players.removeFriend(playerId);
    _playerBuddies.removeBuddy(playerId);
    events.emit(BUDDIES_UPDATE);
}

void BuddyRelationshipService::removeRejectedFriend(const std::string&)
{
    events.emit(BUDDIES_DETAIL_UPDATE);
}

void BuddyRelationshipService::sendGift(const std::vector<std::string>& playerIds)
{
    _gifting.sendGifts(playerIds).then(_requests, [this, playerIds] {
        for (const std::string& id : playerIds) {
            if (PlayerDetails* buddy = _playerBuddies.getBuddy(id)) {
                buddy->giftable = false;
            }
        }
        _updateGiftableList = true;
    });
}

engine::Promise<std::vector<PlayerDetails>> BuddyRelationshipService::generateGiftableBuddiesList()
{
    const engine::Deferred<std::vector<PlayerDetails>> result;
    if (_updateGiftableList) {
        _gifting.checkPlayerGiftingStatus(_playerBuddies.buddyIds())
            .then(_requests, [this](const std::vector<GiftableBuddy>& statuses) { markGiftable(statuses); })
            .then(_requests, [this, result] { result.resolve(giftableBuddies()); })
            .fail(_requests, [result](const engine::ErrorPtr& error) { result.reject(error); });
    } else {
        result.resolve(giftableBuddies());
    }
    return result.promise();
}

void BuddyRelationshipService::markGiftable(const std::vector<GiftableBuddy>& statuses)
{
    // Thousands of buddies are each matched to their status by id, and a buddy's first status is the buddy's.
    std::unordered_map<std::string_view, const GiftableBuddy*> byPlayer;
    for (const GiftableBuddy& status : statuses) {
        byPlayer.try_emplace(status.playerId, &status);
    }
    for (const std::string& id : _playerBuddies.buddyIds()) {
        const auto status = byPlayer.find(id);
        _playerBuddies.getBuddy(id)->giftable =
            status != byPlayer.end() && status->second->giftingStatus != GiftableBuddy::GIFTED;
    }
    _updateGiftableList = false;
}

std::vector<PlayerDetails> BuddyRelationshipService::giftableBuddies() const
{
    std::vector<PlayerDetails> buddies = getAllBuddies();
    std::erase_if(buddies, [](const PlayerDetails& buddy) { return buddy.location || !buddy.giftable; });
    return buddies;
}

std::vector<PlayerDetails> BuddyRelationshipService::getSortedBuddies(int limit) const
{
    std::vector<PlayerDetails> buddies = getAllBuddies();
    std::erase_if(buddies, [this](const PlayerDetails& buddy) {
        return buddy.location
                   ? _playerBuddies.onlineBuddiesCount() == 0
                   : _playerBuddies.offlineBuddiesCount() == 0 || buddy.relationshipType != PlayerDetails::FRIEND;
    });
    std::ranges::stable_partition(buddies, [](const PlayerDetails& buddy) { return buddy.location.has_value(); });
    if (limit >= 0 && std::cmp_less(limit, buddies.size())) {
        buddies.resize(static_cast<std::size_t>(limit));
    }
    return buddies;
}

void BuddyRelationshipService::announceChange()
{
    events.emit(BUDDIES_UPDATE);
    events.emit(BUDDIES_DETAIL_UPDATE);
}

}
