/*
 * Turns decoded JSON into player statuses and chat channels, and keeps the observable record of an
 * online friend in step with newer statuses. A Friend is built by create and later refreshed by
 * takeDetails; both end in moveTo, which sets the table and the sitting flag together.
 */
#include "infrastructure/community/CommunityModel.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "infrastructure/community/Presence.hpp"
#include "infrastructure/goodies/ResourceUtils.hpp"

namespace reelhaven {

using engine::Json;

namespace {

std::vector<std::string> textsIn(const Json& list)
{
    std::vector<std::string> texts;
    for (const Json& item : list.items()) {
        texts.push_back(item.text());
    }
    return texts;
}

}

std::optional<RelatedPlayerStatus> RelatedPlayerStatus::fromObject(const Json& object)
{
    if (object.isNone()) {
        return std::nullopt;
    }
    const Json& status = object["status"];
    // Identity, relationship and actions come from the outer object, presence from the nested
    // status. A damaged balance becomes not-a-number, by which it can be told from a real one, and
    // the establishing time is this device's clock at the moment of reading.
    return RelatedPlayerStatus{.playerId = object["playerId"].textOr(""),
                               .nickname = object["nickname"].optionalText(),
                               .balanceSnapshot = isDamaged(status["balanceSnapshot"])
                                                      ? engine::NOT_A_NUMBER
                                                      : status["balanceSnapshot"].number(),
                               .relationshipType = object["relationshipType"].optionalText(),
                               .tsEstablished = engine::epochMillis(),
                               .isOnline = status["online"].truthy(),
                               .location = currentLocationIn(status),
                               .allowedActions = textsIn(object["allowedActions"]),
                               .levels = status["levels"]};
}

// The name must be set before takeDetails runs, since that derives the first name from it. A
// status without a nickname gives an empty name.
FriendPtr Friend::create(const RelatedPlayerStatus& status, double lastChat, std::string avatarUrl)
{
    auto made = std::make_shared<Friend>();
    made->playerId.set(status.playerId);
    made->name.set(status.nickname.value_or(""));
    made->lastChat.set(lastChat);
    made->avatarUrl.set(std::move(avatarUrl));
    made->takeDetails(status);
    return made;
}

void Friend::takeDetails(const RelatedPlayerStatus& status)
{
    if (status.nickname) {
        name.set(*status.nickname);
    }
    // Derived again on each call from the name now held, so "Ann Lee" gives "Ann" even when this
    // status brought no nickname.
    firstName.set(engine::split(name.get(), " ").front());
    moveTo(status.location);
}

// The location is set first, so whoever reacts to isSittingDown already finds the new table.
void Friend::moveTo(const std::optional<PlayerLocation>& table)
{
    location.set(table);
    isSittingDown.set(table.has_value());
}

void Friend::addChatMessage(std::string paragraph)
{
    std::vector<std::string> paragraphs = nChatMessages.get() > 0 ? transcript.get() : std::vector<std::string>();
    paragraphs.push_back(std::move(paragraph));
    transcript.set(std::move(paragraphs));
    // Raised last, because the count read above decides whether the old transcript is kept: at 0
    // it is dropped, from 1 on it is extended.
    nChatMessages.set(nChatMessages.get() + 1);
}

ChatChannelParticipant ChatChannelParticipant::fromObject(const Json& object)
{
    const std::string id = object["playerId"].textOr("");
    // A participant with id "7" and no nickname is called "NickName7".
    return {.playerId = id, .nickname = object["nickname"].textOr("NickName" + id)};
}

std::optional<ChatChannel> ChatChannel::fromObject(const Json& object)
{
    if (object.isNone()) {
        return std::nullopt;
    }
    ChatChannel channel{.id = object["id"].textOr(""),
                        .type = object["type"].textOr(""),
                        .locationId = object["locationId"].textOr(""),
                        .canAddParticipant = object["canAddParticipant"].truthy(),
                        .allowedActions = textsIn(object["allowedActions"])};
    for (const Json& participant : object["chatParticipants"].items()) {
        channel.participants.push_back(ChatChannelParticipant::fromObject(participant));
    }
    return channel;
}

std::string ChatChannel::name() const
{
    if (type == TABLE_CHAT) {
        return ResourceUtils::getString("community", "tableChat");
    }
    // One participant "Ann" gives "Ann"; with a second one after her it is "Ann...".
    return (participants.empty() ? "" : participants.front().nickname) + (participants.size() == 1 ? "" : "...");
}

}
