/*
 * Holds the records that the community code passes around: statuses and chat channels as plain
 * values, and friends as shared records with observable members. A status is a snapshot that is
 * copied and replaced, while a Friend is one lasting object that is altered in place, so views may
 * stay bound to it. The events at the end carry these to listeners.
 */
#pragma once

#include "engine/container/Observable.hpp"
#include "infrastructure/player/PlayerDetails.hpp"

#include <cstdint>

namespace reelhaven {

/// How another player is related to this one, and where they are.
struct RelatedPlayerStatus {
    // These are compared with the relationshipType text exactly as it was pushed, so a changed
    // spelling here would stop the match.
    static constexpr const char* FRIEND = "FRIEND";
    static constexpr const char* IGNORED = "IGNORED";
    static constexpr const char* IGNORED_BY = "IGNORED_BY";
    static constexpr const char* IGNORED_FRIEND = "IGNORED_FRIEND";
    static constexpr const char* IGNORED_BY_FRIEND = "IGNORED_BY_FRIEND";
    static constexpr const char* NOT_FRIEND = "NOT_FRIEND";
    static constexpr const char* INVITATION_SENT = "INVITATION_SENT";
    static constexpr const char* INVITATION_RECEIVED = "INVITATION_RECEIVED";
    static constexpr const char* NO_RELATIONSHIP = "NO_RELATIONSHIP";

    // Empty when the object names no id; CommunityService then puts in the key under which the
    // entry was pushed.
    std::string playerId;
    engine::OptionalText nickname;
    // May be not-a-number after fromObject, when the pushed balance was damaged.
    double balanceSnapshot = 0;
    engine::OptionalText relationshipType;

    /// When the relationship was pushed, in milliseconds since 1970.
    std::optional<double> tsEstablished;

    bool isOnline = false;
    std::optional<PlayerLocation> location;
    // Holds action words such as those in CommunityService, which adds or takes out PRIVATE_CHAT
    // as the player comes online or leaves.
    std::vector<std::string> allowedActions;
    engine::Json levels = engine::Json::object();

    static std::optional<RelatedPlayerStatus> fromObject(const engine::Json& object);

    // A friend whom this player ignores still counts, but IGNORED_BY_FRIEND does not. With no
    // relationship type the answer is false.
    bool isFriend() const { return relationshipType == FRIEND || relationshipType == IGNORED_FRIEND; }
};

/// A related player who is online. Observers can bind to every member.
struct Friend {
    template <typename T>
    using Property = engine::Observable<T>;

    Property<std::string> playerId;
    Property<std::string> name;
    // Follows from name; takeDetails sets both, so a name set by itself leaves this one behind.
    Property<std::string> firstName;
    Property<bool> isInvited;
    Property<engine::OptionalText> chatChannelId;
    Property<double> lastChat;
    // Counts the calls of addChatMessage and also tells it whether the transcript may be kept, so
    // setting this to 0 makes the next message start a new transcript.
    Property<std::int32_t> nChatMessages;
    Property<std::uint32_t> unreadMessages;
    Property<std::string> avatarUrl;
    Property<std::optional<PlayerLocation>> location;
    // True exactly when location holds a table, as long as both are changed through moveTo.
    Property<bool> isSittingDown;
    Property<std::vector<std::string>> transcript;
    Property<std::vector<std::string>> queuedMessages;

    static std::shared_ptr<Friend> create(const RelatedPlayerStatus& status, double lastChat, std::string avatarUrl);

    bool currentlyPlaying() const { return location.get().has_value(); }
    void moveTo(const std::optional<PlayerLocation>& table);

    /// Takes the name, when the status gives one, and the table of a newer status.
    void takeDetails(const RelatedPlayerStatus& status);

    /// The first message replaces whatever the transcript held.
    void addChatMessage(std::string paragraph);
};

using FriendPtr = std::shared_ptr<Friend>;

struct ChatChannelParticipant {
    std::string playerId;
    std::string nickname;

    static ChatChannelParticipant fromObject(const engine::Json& object);
};

struct ChatChannel {
    static constexpr std::string_view TABLE_CHAT = "table";
    static constexpr std::string_view PERSONAL_CHAT = "personal";

    std::string id;
    std::string type;
    std::string locationId;
    bool canAddParticipant = false;
    std::vector<ChatChannelParticipant> participants;
    std::vector<std::string> allowedActions;

    // None for an object that is none. Participants keep the order of the object, on which name()
    // depends.
    static std::optional<ChatChannel> fromObject(const engine::Json& object);

    // A table channel has a fixed localized name; another one is named after its first
    // participant.
    std::string name() const;
};

struct TableChatMsgReceivedMessage {
    std::string playerId;
    std::string playerName;
    std::string channelId;
    std::string message;
};

// Sent after the community's model has taken the change. The previous status is none when nothing
// was stored for the player before.
struct RelatedPlayerStatusChangedEvent {
    RelatedPlayerStatus relatedPlayerStatus;
    std::optional<RelatedPlayerStatus> previousRelatedPlayerStatus;

    /// Null for a player who has none.
    FriendPtr friendRecord;
};

}
