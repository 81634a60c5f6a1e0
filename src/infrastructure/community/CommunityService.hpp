/*
 * Declares the service that holds what is known of other players and answers the rest of the
 * client from it. Pushes come in through the private handlers, which change the maps below and
 * then notify through the dispatcher or the signal inherited from ICommunityService. The maps
 * overlap on purpose: statuses cover related players whether online or not, friend records those
 * online, and the details feed the two counts.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/community/ICommunityService.hpp"
#include "infrastructure/util/PacedFetch.hpp"

namespace engine {
class Storage;
}

namespace reelhaven {

class GlobalVars;
class OrvaneMessageDispatcher;
class PlayerService;
struct ChatChannelStatusMessage;
struct ChatMessage;
struct CommunityRelationshipMessage;
struct CommunityStatusMessage;
struct PushUpdatesLostMessage;

/// Keeps the community's model from the pushes about relationships, presence and chat.
class CommunityService final : public engine::Service, public ICommunityService {
public:
    /// What the player may do about another.
    static constexpr const char* ADD_FRIEND = "ADD_FRIEND";
    static constexpr const char* REMOVE_FRIEND = "REMOVE_FRIEND";
    static constexpr const char* IGNORE = "IGNORE";
    static constexpr const char* STOP_IGNORING = "STOP_IGNORING";
    // The presence handler itself adds and removes this one, by whether the other player is
    // online.
    static constexpr const char* PRIVATE_CHAT = "PRIVATE_CHAT";
    static constexpr const char* ACCEPT_FRIEND = "ACCEPT_FRIEND";
    static constexpr const char* REJECT_FRIEND = "REJECT_FRIEND";

    // The service keeps references to all four, so they must outlive it.
    CommunityService(PlayerService& players, GlobalVars& globalVars, engine::Storage& storage,
                     OrvaneMessageDispatcher& dispatcher);
    static void wire(engine::Wiring<CommunityService>& wiring);

    // Refers to the live map, which later pushes change; copy what has to last, or take
    // sortedFriendList.
    const std::map<std::string, FriendPtr>& friends() const override { return _friends; }
    engine::Observable<std::uint32_t>& onlineFriendsCount() override { return _onlineFriendsCount; }
    engine::Observable<std::uint32_t>& offlineFriendsCount() { return _offlineFriendsCount; }
    RelatedPlayerStatus getRelatedPlayerStatus(const std::string& playerId) const override;
    const std::map<std::string, RelatedPlayerStatus>& relatedPlayerStatuses() const override { return _statuses; }
    std::vector<FriendPtr> sortedFriendList() const override;
    bool hasTableChat() const override { return !_tableChatChannelId.empty(); }
    std::string getPictureUrl(const std::string& playerId) const;

private:
    // What is filed of a buddy from the last relationship push, with the locations as raw JSON.
    struct BuddyDetail {
        std::string playerId;
        engine::OptionalText nickname;
        engine::OptionalText pictureUrl;
        engine::Json locations;
        engine::OptionalText relationshipType;
    };
    using Details = std::map<std::string, BuddyDetail>;

    void handleCommunityRelationshipMessage(const CommunityRelationshipMessage& message);
    void handleCommunityStatusMessage(const CommunityStatusMessage& message);
    void handleChatChannelStatusMessage(const ChatChannelStatusMessage& message);
    void handleChatMessage(const ChatMessage& message);
    void onUpdatesLost(const PushUpdatesLostMessage& message);

    /// Asks who the buddies are and where each of them is, and takes the answer as one relationship push of them all,
    /// with those who are buddies no more.
    engine::AnyPromise reload();
    // Only when `whole` is true does a stored friend who is missing from the ids stop being one.
    void takeBuddies(const std::vector<std::string>& ids, bool whole, const engine::Json& details);

    // None when no push or fetch has told of the player, whereas getRelatedPlayerStatus then makes
    // up a stranger.
    std::optional<RelatedPlayerStatus> storedStatus(const std::string& playerId) const;
    FriendPtr friendOf(const std::string& playerId) const;
    // Refreshes the record if there is one, else creates it with the time of the last chat read
    // from storage.
    void addFriend(const RelatedPlayerStatus& status);
    // Takes as presence the nested status object of a relationship entry, not the entry itself.
    void fileDetails(const RelatedPlayerStatus& status, const engine::Json& presence);

    PlayerService& _players;
    GlobalVars& _globalVars;
    engine::Storage& _storage;
    OrvaneMessageDispatcher& _dispatcher;

    // Entries are added or replaced but not removed, so an ended friendship stays here with its
    // new type.
    std::map<std::string, RelatedPlayerStatus> _statuses;
    std::map<std::string, FriendPtr> _friends;
    // A player is in at most one of the online and offline maps, and only while the relationship
    // is FRIEND.
    Details _onlineDetails;
    Details _offlineDetails;
    Details _receivedInvitations;
    // Goes up and down with the size of _onlineDetails, as the next does with _offlineDetails;
    // change a map and its count together, as fileDetails does.
    engine::Observable<std::uint32_t> _onlineFriendsCount;
    engine::Observable<std::uint32_t> _offlineFriendsCount;
    // Empty while the player takes part in no table chat.
    std::string _tableChatChannelId;

    /// The model is kept by applying changes, so after a lost one only the server's whole answer is sound.
    engine::ChildLifetime _requests{lifetime()};
    // Declared after _requests, which its callback uses through reload, and so destroyed before
    // it.
    PacedFetch _reload{lifetime(), [this] { return reload(); }};
};

}
