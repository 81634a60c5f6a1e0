/*
 * Applies relationship, presence and chat pushes to the stored model and tells listeners of the
 * result. Both player handlers copy the previous status, store the new one, adjust the friend
 * records and only then dispatch, so a listener that asks the service back finds the new state.
 * When updates were lost, reload fetches the buddies' names and then their details, and
 * takeBuddies shapes the answer like a push, so that it runs through the same relationship
 * handler.
 */
#include "infrastructure/community/CommunityService.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Sorting.hpp"
#include "engine/runtime/Storage.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/communication/RoutingKey.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/community/Presence.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/player/PlayerService.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using engine::Json;

namespace {

/// What the buddy stores ask as well, so that when all of them fetch at once they share one answer.
constexpr const char* PRESENCE = "name,picture,balance,level,number_of_friends,online,locations";

}

CommunityService::CommunityService(PlayerService& players, GlobalVars& globalVars, engine::Storage& storage,
                                   OrvaneMessageDispatcher& dispatcher)
    : _players(players)
    , _globalVars(globalVars)
    , _storage(storage)
    , _dispatcher(dispatcher)
{
}

void CommunityService::wire(engine::Wiring<CommunityService>& wiring)
{
    // The handlers are private; wire can name them because it is a member itself.
    wiring.on(&CommunityService::handleCommunityRelationshipMessage);
    wiring.on(&CommunityService::handleCommunityStatusMessage);
    wiring.on(&CommunityService::handleChatChannelStatusMessage);
    wiring.on(&CommunityService::handleChatMessage);
    wiring.on(&CommunityService::onUpdatesLost);
}

// Asking about an unknown player stores nothing: the stranger's record is made for this answer
// alone. For the player's own id it offers no actions, as one can neither befriend nor ignore
// oneself.
RelatedPlayerStatus CommunityService::getRelatedPlayerStatus(const std::string& playerId) const
{
    RelatedPlayerStatus stranger{.playerId = playerId, .relationshipType = RelatedPlayerStatus::NO_RELATIONSHIP};
    if (playerId != _players.playerId()) {
        stranger.allowedActions = {ADD_FRIEND, IGNORE};
    }
    return storedStatus(playerId).value_or(stranger);
}

// The list shares its records with the map, so a record in it lives on after the friend has been
// erased there.
std::vector<FriendPtr> CommunityService::sortedFriendList() const
{
    std::vector<FriendPtr> list;
    list.reserve(_friends.size());
    for (const auto& [id, record] : _friends) {
        list.push_back(record);
    }
    // The name decides only between equal times, and in lower case, so "bob" and "Bob" tie. The
    // stable sort leaves such ties in the map's order, which is by id.
    engine::stableSortByKey(list, [](const FriendPtr& record) {
        return std::pair(record->lastChat.get(), engine::toLowerCase(record->name.get()));
    });
    return list;
}

std::string CommunityService::getPictureUrl(const std::string& playerId) const
{
    // Encoding keeps a character such as "&" in an id from starting another query parameter.
    return _globalVars.commandUrl().value_or("") + "picture?accountid=" + engine::percentEncode(playerId);
}

void CommunityService::handleCommunityRelationshipMessage(const CommunityRelationshipMessage& message)
{
    for (const auto& [id, entry] : playersIn(message.data)) {
        // This copy has to be taken before the new status overwrites the stored one, as both the
        // balance below and the event need it.
        const std::optional<RelatedPlayerStatus> previous = storedStatus(id);
        RelatedPlayerStatus status = RelatedPlayerStatus::fromObject(entry).value();
        // The key of the push is the id that counts, since the entry may lack its own. The calls
        // below file the player under this field.
        status.playerId = id;
        // A balance that the push took out as damage is the one held before.
        if (previous && isDamaged(entry["status"]["balanceSnapshot"])) {
            // With 500 held, a damaged balance leaves 500. For a player who was not stored before,
            // it stays not-a-number.
            status.balanceSnapshot = previous->balanceSnapshot;
        }
        _statuses[id] = status;
        // The raw presence goes along because the detail keeps the picture and the locations,
        // which the status does not hold in that form.
        fileDetails(status, entry["status"]);

        // Friend records are for online players only, so going offline drops the record whatever
        // the relationship is.
        if (!status.isOnline) {
            _friends.erase(id);
        } else if (status.relationshipType == RelatedPlayerStatus::FRIEND) {
            addFriend(status);
        } else if (status.relationshipType == RelatedPlayerStatus::INVITATION_RECEIVED) {
            // An invitation needs a record to show, but the one made here goes into this event
            // only and is not added to _friends.
            _dispatcher.dispatch(
                RelatedPlayerStatusChangedEvent{status, previous, Friend::create(status, 0, getPictureUrl(id))});
        }
        _dispatcher.dispatch(RelatedPlayerStatusChangedEvent{status, previous, friendOf(id)});
    }
}

// Sorts a player into the online friends, the offline friends or the received invitations, taking
// them out of the maps where they no longer belong, and moves the two counts along.
void CommunityService::fileDetails(const RelatedPlayerStatus& status, const Json& presence)
{
    const std::string& id = status.playerId;
    BuddyDetail detail{id, status.nickname, presence["pictureUrl"].optionalText(), presence["locations"],
                       status.relationshipType};
    // A push may leave out the relationship. The one filed earlier is then carried over; otherwise
    // a known friend would fall out of both maps.
    for (const Details* known : {&_onlineDetails, &_offlineDetails}) {
        if (!detail.relationshipType && known->contains(id)) {
            detail.relationshipType = known->at(id).relationshipType;
        }
    }

    if (detail.relationshipType == RelatedPlayerStatus::INVITATION_RECEIVED) {
        _receivedInvitations.insert_or_assign(id, detail);
    } else {
        _receivedInvitations.erase(id);
    }

    // The count moves only when the map does: replacing a detail inserts nothing and leaves it
    // alone. For a friend who goes offline, with 3 online and 1 offline, the first call erases and
    // gives 2, the second inserts and gives 2. The check for 0 keeps the unsigned count from
    // wrapping.
    const auto file = [&](Details& details, engine::Observable<std::uint32_t>& count, bool online) {
        if (detail.relationshipType == RelatedPlayerStatus::FRIEND && status.isOnline == online) {
            if (details.insert_or_assign(id, detail).second) {
                count.set(count.get() + 1);
            }
        } else if (details.erase(id) > 0 && count.get() > 0) {
            count.set(count.get() - 1);
        }
    };
    file(_onlineDetails, _onlineFriendsCount, true);
    file(_offlineDetails, _offlineFriendsCount, false);
}

void CommunityService::handleCommunityStatusMessage(const CommunityStatusMessage& message)
{
    for (const auto& [id, entry] : playersIn(message.data)) {
        const std::optional<RelatedPlayerStatus> previous = storedStatus(id);
        // Starts from what is stored, because this push tells only of presence: relationship,
        // balance and the time it was established must survive it.
        RelatedPlayerStatus status = getRelatedPlayerStatus(id);
        status.nickname = entry["nickname"].optionalText();
        status.isOnline = entry["online"].truthy();
        status.location = currentLocationIn(entry);
        status.levels = entry["levels"];
        if (!status.isOnline) {
            // Private chat is offered only while the other player is online. The count in the
            // other branch keeps repeated online pushes from adding the action twice.
            std::erase(status.allowedActions, PRIVATE_CHAT);
        } else if (std::ranges::count(status.allowedActions, PRIVATE_CHAT) == 0) {
            status.allowedActions.emplace_back(PRIVATE_CHAT);
        }
        _statuses[id] = status;

        // Done before the record may be erased below, so that whoever still holds it sees the
        // latest place.
        if (const FriendPtr known = friendOf(id)) {
            known->moveTo(status.location);
        }
        if (status.isOnline) {
            addFriend(status);
        } else {
            _friends.erase(id);
        }
        // The friend is looked up again here, since the steps above may have added or erased the
        // record; it is null for a player who went offline.
        _dispatcher.dispatch(RelatedPlayerStatusChangedEvent{status, previous, friendOf(id)});
    }
}

void CommunityService::handleChatChannelStatusMessage(const ChatChannelStatusMessage& message)
{
    const std::optional<ChatChannel> channel = ChatChannel::fromObject(message.data);
    if (!channel || channel->type != ChatChannel::TABLE_CHAT) {
        return;
    }
    // A table channel may be pushed without this player among its participants, and then it is not
    // theirs to chat in.
    const bool takesPart = std::ranges::any_of(channel->participants, [this](const ChatChannelParticipant& player) {
        return player.playerId == _players.playerId();
    });
    // An empty id stands for having no table chat, which is what hasTableChat tests. It is stored
    // before the signal, so listeners read the new state, and the signal goes out even when the id
    // is the same.
    _tableChatChannelId = takesPart ? channel->id : "";
    tableChatChannelIdChanged.emit();
}

// Chat lines are only passed on; the model does not change.
void CommunityService::handleChatMessage(const ChatMessage& message)
{
    const Json& line = message.data;
    _dispatcher.dispatch(TableChatMsgReceivedMessage{line["playerId"].text(), line["nickname"].text(),
                                                     line["channelId"].text(), line["message"].text()});
}

void CommunityService::onUpdatesLost(const PushUpdatesLostMessage& message)
{
    // A loss on another channel does not touch this model, and without a player there are no
    // buddies to ask for.
    if (message.routingKey.channel() == PlayerRoutingKey::CHANNEL && _players.hasPlayer()) {
        _reload.request();
    }
}

// Two requests in a row, the second needing the ids of the first. The callbacks hold `done` by
// copy, since they run after this function has returned. A failure rejects it and leaves the model
// as it was.
engine::AnyPromise CommunityService::reload()
{
    const engine::Deferred<> done;
    const auto fail = [done](const engine::ErrorPtr& error) { done.reject(error); };
    _players.requestBuddiesNames().then(
        _requests,
        [this, done, fail](const Json& reply) {
            const auto names = buddyNamesIn(reply);
            if (!names) {
                fail(makeError(OrvaneErrorCodes::GENERIC_ERROR, "The buddies' names reply holds no list of buddies"));
                return;
            }
            std::vector<std::string> ids;
            for (const auto& [id, name] : *names) {
                ids.push_back(id);
            }
            const bool whole = names->whole;
            // With nobody to ask about, the second request is skipped, but the empty list is still
            // applied, for it may end the friendships that are stored.
            if (ids.empty()) {
                takeBuddies(ids, whole, Json::array());
                done.resolve();
                return;
            }
            _players.requestPlayerDetails(ids, PRESENCE)
                .then(_requests,
                      [this, done, ids, whole](const Json& details) {
                          // The model is brought up to date before the promise resolves.
                          takeBuddies(ids, whole, details);
                          done.resolve();
                      })
                .fail(_requests, fail);
        },
        fail);
    return done.promise();
}

// With friends 1 and 2 stored and a whole list of 2 and 3, the body ends the friendship of 1 and
// names 2 and 3 as friends. Were the list not whole, 1 would be left out of the body and stay as
// stored.
void CommunityService::takeBuddies(const std::vector<std::string>& ids, bool whole, const Json& details)
{
    // The body is finished before it is applied, because the handler writes to _statuses, which
    // the first loop walks.
    Json body = Json::object();
    // A friend whom the names left out is no longer one, unless an entry of the names had no id, for that may be them.
    for (const auto& [id, status] : _statuses) {
        if (whole && status.relationshipType == RelatedPlayerStatus::FRIEND && std::ranges::count(ids, id) == 0) {
            body.set(id, Json::object({{"nickname", status.nickname},
                                       {"relationshipType", RelatedPlayerStatus::NO_RELATIONSHIP},
                                       {"status", Json::object({{"online", status.isOnline}})}}));
        }
    }
    for (const Json& entry : details.items()) {
        const engine::OptionalText id = entry["playerId"].optionalText();
        // Details of a player who is not on the list are passed over. A listed buddy without
        // details gets no entry and keeps the stored status.
        if (id && std::ranges::count(ids, *id) > 0) {
            body.set(*id, Json::object({{"nickname", entry["nickname"]},
                                        {"relationshipType", RelatedPlayerStatus::FRIEND},
                                        {"status", entry}}));
        }
    }
    // Building the message holds the fetched numbers to their ranges, just as for a real push.
    handleCommunityRelationshipMessage(CommunityRelationshipMessage(body));
}

// Gives a copy, which stays as it is when the stored status is replaced.
std::optional<RelatedPlayerStatus> CommunityService::storedStatus(const std::string& playerId) const
{
    const auto stored = _statuses.find(playerId);
    return stored == _statuses.end() ? std::nullopt : std::optional(stored->second);
}

FriendPtr CommunityService::friendOf(const std::string& playerId) const
{
    const auto stored = _friends.find(playerId);
    return stored == _friends.end() ? nullptr : stored->second;
}

// Keeps one record per id, so those bound to it follow the friend through later pushes.
void CommunityService::addFriend(const RelatedPlayerStatus& status)
{
    const std::string& id = status.playerId;
    if (const FriendPtr known = friendOf(id)) {
        // The record is kept for its chat, and takes the newer word on the friend, which mends a damaged name.
        known->takeDetails(status);
        return;
    }
    const double lastChat = engine::textToNumber(_storage.read("lastChat" + id, "lastChat").value_or("0"));
    // Text that is no number counts as 0, like a missing one, because not-a-number has no place in
    // an order and would upset the sort in sortedFriendList.
    _friends[id] = Friend::create(status, std::isnan(lastChat) ? 0 : lastChat, getPictureUrl(id));
}

}
