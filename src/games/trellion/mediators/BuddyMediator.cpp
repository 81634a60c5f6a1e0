/*
 * Stands between the views' buddy events and the buddy store. The constructor sets up the
 * listeners for requests, which are answered on the asking view, while wire connects store
 * messages and logins to handlers, some of which broadcast to the views. Lookups of whether a
 * player can get gifts are retried after a failure, and the views that wait for them are held
 * weakly, by player id, until an answer comes or the player logged in changes.
 */
#include "games/trellion/mediators/BuddyMediator.hpp"

#include "engine/container/Wiring.hpp"
#include "games/trellion/mediators/BuddyService.hpp"
#include "infrastructure/buddy/JoinBuddyButtonPressed.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"

#include <algorithm>
#include <unordered_set>

namespace reelhaven {

using engine::Node;

namespace {

constexpr bool ONLINE = true;
constexpr bool OFFLINE = false;

int countOf(const Buddies& buddies)
{
    return static_cast<int>(buddies.size());
}

}

BuddyMediator::BuddyMediator(BuddyService& store, OrvaneMessageDispatcher& dispatcher)
    : _store(store)
{
    using E = BuddyEvent;
    // Serves requests that the store can answer at once. The reply and the reader are captured by
    // value because the listener outlives this constructor, and the reader runs at each request,
    // so the answer shows the store as it is then.
    const auto answer = [this](const auto& request, const auto& reply, auto read) {
        listenFor(request, [reply, read](Node& asker) { asker.dispatchEvent(reply, read()); });
    };
    answer(E::REQUEST_NUMBER_OF_ONLINE_BUDDIES, E::UPDATE_NUMBER_OF_ONLINE_BUDDIES,
           [this] { return countOf(buddiesWhoAre(ONLINE)); });
    answer(E::REQUEST_NUMBER_OF_OFFLINE_BUDDIES, E::UPDATE_NUMBER_OF_OFFLINE_BUDDIES,
           [this] { return countOf(buddiesWhoAre(OFFLINE)); });
    answer(E::REQUEST_ALL_BUDDIES, E::UPDATE_BUDDIES, [this] { return _store.getAllBuddies(); });
    answer(E::REQUEST_ONLINE_BUDDIES, E::UPDATE_BUDDIES, [this] { return buddiesWhoAre(ONLINE); });
    listenFor(E::REQUEST_ONLINE_RANDOM_PLAYERS, [this](Node& asker) { answerRandomPlayers(asker); });
    answer(E::REQUEST_OFFLINE_BUDDIES, E::UPDATE_BUDDIES, [this] { return buddiesWhoAre(OFFLINE); });
    listenFor(E::REQUEST_PLAYER_DETAILS, [this](Node& asker, const std::string& id) { answerDetails(asker, id); });
    listenFor(E::REQUEST_PLAYER_GIFTABLE, [this](Node& asker, const std::string& id) { answerGiftable(asker, id); });
    answer(E::REQUEST_BUDDY_REQUESTS, E::UPDATE_BUDDIES, [this] { return _store.getRequests(); });
    // The dispatcher is held by reference and must outlive this listener.
    listenFor(E::JOIN_BUDDY, [&dispatcher](Node&, const PlayerLocation& table) {
        dispatcher.dispatch(JoinBuddyButtonPressed{table});
    });
    listenFor(E::ACCEPT_REQUEST, [this](Node&, const std::string& id) { _store.acceptInvitation(id); });
    listenFor(E::REJECT_REQUEST, [this](Node&, const std::string& id) { _store.rejectInvitation(id); });
    answer(E::REQUEST_AMOUNT_OF_REQUESTS, E::UPDATE_AMOUNT_OF_REQUESTS,
           [this] { return static_cast<int>(_store.requestCount()); });
}

void BuddyMediator::wire(engine::Wiring<BuddyMediator>& wiring)
{
    wiring.on(BuddyService::RELATIONSHIP_STATUS_CHANGED, &BuddyMediator::onRelationshipStatusChanged);
    wiring.on(BuddyService::PLAYER_STATUS_CHANGED, &BuddyMediator::onPlayerStatusChanged);
    wiring.on<ClientMessage>(BuddyService::PLAYERS_LOADED, &BuddyMediator::onPlayersLoaded);
    wiring.on(&BuddyMediator::onPlayerLoggedIn);
}

void BuddyMediator::onRelationshipStatusChanged(const ClientMessage& message)
{
    // The cast throws unless the message carries exactly a BuddyPtr, so the store must send that
    // type.
    broadcast(BuddyEvent::RELATIONSHIP_STATUS_CHANGED, std::any_cast<BuddyPtr>(message.args));
}

void BuddyMediator::onPlayerStatusChanged(const ClientMessage& message)
{
    broadcast(BuddyEvent::PLAYER_STATUS_CHANGED, std::any_cast<BuddyPtr>(message.args));
}

void BuddyMediator::onPlayersLoaded()
{
    broadcast(BuddyEvent::UPDATE_BUDDIES, buddiesWhoAre(OFFLINE));
}

void BuddyMediator::onPlayerLoggedIn(const PlayerLoggedIn& message)
{
    // The rows that wait asked about the previous player's buddies, and the refusals counted were the answers to that
    // player. A row that asks now asks for the new player, as the store has forgotten whom it asked about.
    if (std::exchange(_playerId, message.playerId) != message.playerId) {
        // Not reached when the same player logs in again, so views that wait then go on waiting.
        _giftableAgain.reset();
        _waitingForGiftable.clear();
    }
}

void BuddyMediator::answerDetails(Node& asker, const std::string& playerId)
{
    // Tied to the asker's lifetime, which is what allows the plain reference to it in the
    // callback.
    _store.requestPlayerDetails(playerId).then(asker.lifetime(), [this, &asker, playerId] {
        const BuddyPtr player = _store.getPlayerDetails(playerId);
        asker.dispatchEvent(BuddyEvent::PLAYER_DETAILS_LOADED, *player);
    });
}

// Answers from the store after a lookup, or at once when the player is already waiting for a
// retry. In that case the view may get two events: the flag as it stands now and the one that the
// retry brings.
void BuddyMediator::answerGiftable(Node& asker, const std::string& playerId)
{
    // A player whose lookup failed is asked about again by the one retry, which answers this view too. Until then the
    // store's flag is the answer, as it is within the pause of any lookup.
    if (const auto waiting = _waitingForGiftable.find(playerId); waiting != _waitingForGiftable.end()) {
        waiting->second.push_back(asker.weak_from_this());
        asker.dispatchEvent(BuddyEvent::PLAYER_GIFTABLE_LOADED, _store.getPlayerDetails(playerId)->giftable);
        return;
    }
    // The two callbacks have different lifetimes. Success matters only while the asker exists, but
    // a failure must be recorded by the mediator, which can outlive the view, so that one holds
    // the asker weakly.
    _store.requestPlayerGiftable(playerId)
        .then(asker.lifetime(),
              [this, &asker, playerId] {
                  asker.dispatchEvent(BuddyEvent::PLAYER_GIFTABLE_LOADED, _store.getPlayerDetails(playerId)->giftable);
              })
        .fail(lifetime(), [this, playerId, weakAsker = asker.weak_from_this()] {
            _waitingForGiftable[playerId].push_back(weakAsker);
            askForGiftableAgain();
        });
}

// Sets a retry that asks for all waiting players at once, where the store's pause allows it.
// Suppose A and B wait, and B was asked about lately: the retry asks for A alone, answers A's
// views, and then sets another retry because B is still in the map.
void BuddyMediator::askForGiftableAgain()
{
    _giftableAgain.refused([this] {
        // A player whose views have all gone is not asked about: the next view to ask begins afresh.
        std::erase_if(_waitingForGiftable, [](const auto& entry) {
            return std::ranges::none_of(entry.second, [](const auto& asker) { return !asker.expired(); });
        });
        // A player asked about within the store's pause, as one whose lookup failed after this retry was set, waits
        // for the next retry, which comes once that pause is over.
        std::vector<std::string> ids;
        for (const auto& entry : _waitingForGiftable) {
            if (!_store.giftableAskedLately(entry.first)) {
                ids.push_back(entry.first);
            }
        }
        // Nothing to ask has two causes. If players still wait, all were asked about lately and
        // another retry is needed, or their views would get no further answer; if none wait, the
        // retries end here.
        if (ids.empty()) {
            if (!_waitingForGiftable.empty()) {
                askForGiftableAgain();
            }
            return;
        }
        _store.requestPlayersGiftable(ids)
            .then(lifetime(),
                  [this, ids] {
                      // Must come before the next retry is set below, so that its pause starts
                      // again from the shortest.
                      _giftableAgain.answered();
                      for (const std::string& id : ids) {
                          const auto waiting = _waitingForGiftable.find(id);
                          // The entry can be gone by now, since a login of another player clears
                          // the map while the request is on its way.
                          if (waiting == _waitingForGiftable.end()) {
                              continue;
                          }
                          // The views are taken out and the entry erased before any event goes
                          // out, because a listener may ask again at once. That request then
                          // starts a fresh lookup and cannot change the list being walked.
                          const auto askers = std::move(waiting->second);
                          _waitingForGiftable.erase(waiting);
                          const bool giftable = _store.getPlayerDetails(id)->giftable;
                          for (const auto& weakAsker : askers) {
                              // The lock skips views that have gone and keeps the others alive
                              // while they handle the event.
                              if (const auto asker = weakAsker.lock()) {
                                  asker->dispatchEvent(BuddyEvent::PLAYER_GIFTABLE_LOADED, giftable);
                              }
                          }
                      }
                      // Those who were asked about too lately to be asked by this retry are asked after the first
                      // pause, by when the store's pause is over for them.
                      if (!_waitingForGiftable.empty()) {
                          askForGiftableAgain();
                      }
                  })
            .fail(lifetime(), [this] { askForGiftableAgain(); });
    });
}

void BuddyMediator::answerRandomPlayers(Node& asker)
{
    _store.getRandomOnlinePlayers().then(asker.lifetime(), [this, &asker](const engine::Json& reply) {
        asker.dispatchEvent(BuddyEvent::UPDATE_BUDDIES, readRandomPlayers(reply));
    });
}

Buddies BuddyMediator::buddiesWhoAre(bool online) const
{
    Buddies buddies = _store.getAllBuddies();
    // Works on a local list, so the store's own list keeps its entries; the records themselves are
    // shared with it.
    std::erase_if(buddies, [online](const BuddyPtr& buddy) { return buddy->online != online; });
    return buddies;
}

// Makes one record per slots location, not per player. Someone at two "SLOTS" tables appears
// twice, and someone at other games only is left out.
Buddies BuddyMediator::readRandomPlayers(const engine::Json& reply) const
{
    // Collected once, so that each player in the reply is checked without walking the buddy list
    // again.
    std::unordered_set<std::string> buddies;
    for (const BuddyPtr& buddy : _store.getAllBuddies()) {
        buddies.insert(buddy->playerId);
    }
    Buddies players;
    for (const auto& [id, entry] : reply.members()) {
        const bool isBuddy = buddies.contains(id);
        for (const engine::Json& location : entry["locations"].items()) {
            if (location["gameType"].text() == "SLOTS") {
                // These records are built from the reply and are not the store's own, even for a
                // buddy, so the store does not update them. The online flag is set here and not
                // read from the reply.
                players.push_back(std::make_shared<PlayerDetails>(
                    PlayerDetails{.playerId = id,
                                  .playerName = entry["nickname"].optionalText(),
                                  .pictureUrl = entry["pictureUrl"].optionalText(),
                                  .location = PlayerLocation::fromObject(location),
                                  .online = true,
                                  .relationshipType = isBuddy ? PlayerDetails::FRIEND : PlayerDetails::RANDOM_PLAYER}));
            }
        }
    }
    return players;
}

}
