// A pushed update as the client reads it: its content type on the first line, then its body. The body is read into
// the message of its type; a table's status is read on, as the document, its text of changes, the table's properties,
// and each change through the table's decoders.
#include "engine/core/Loop.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "fuzz/support/TableChanges.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "infrastructure/amqp/ServerMessageParser.hpp"
#include "infrastructure/community/CommunityModel.hpp"
#include "infrastructure/community/NewsItem.hpp"
#include "infrastructure/game/GameStatusChangesText.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

namespace {

using engine::Json;
using reelhaven::Change;

/// Reads a status document as the table does: whatever is read before a refusal stays in effect.
void readStatus(const std::string& body)
{
    const Json document = Json::parse(body);
    static_cast<void>(reelhaven::ReelhavenTableProperties(document["tableProperies"]).toString());
    if (!document["changes"].isText()) {
        return;
    }
    const reelhaven::GameStatusChangesText text(document["changes"].text());
    static_cast<void>(text.increment());
    const Change pattern{.tableId = "t1",
                         .iAmPlayer = document["isAPlayer"] == Json("true"),
                         .head = std::make_shared<const reelhaven::StatusHead>(reelhaven::StatusHead{
                             .allowedActions = text.allowedActions(), .gameTimeout = text.timeout()}),
                         .balance = text.balance()};
    std::optional<std::uint32_t> ownSeat;
    for (Change& change : text.changes(pattern)) {
        change.isInitialRendering = document.has("tableProperies");
        ownSeat = fuzzing::readChange(change, ownSeat);
    }
}

/// The readers that a message's handlers hand its data to, where they stand alone.
void readOn(const reelhaven::ServerMessage& message)
{
    static_cast<void>(message.toString());
    if (const auto* status = dynamic_cast<const reelhaven::GameStatusMessage*>(&message)) {
        readStatus(status->data.text());
        return;
    }
    const Json& data = message.data;
    static_cast<void>(reelhaven::NewsItem::fromObject(data));
    static_cast<void>(reelhaven::ChatChannel::fromObject(data));
    static_cast<void>(reelhaven::RelatedPlayerStatus::fromObject(data));
    static_cast<void>(reelhaven::PlayerLocation::fromObject(data));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A player's status is stamped with the time.
    static const engine::ManualClock clock;
    static const engine::Loop loop(clock);
    static reelhaven::RuntimeJson json;
    static const reelhaven::ServerMessageParser parser(json);

    const std::string_view input = fuzzing::textOf(data, size);
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string contentType(input.substr(0, end));
    const std::string body(input.substr(std::min(end + 1, input.size())));

    fuzzing::accepts([&] {
        if (const auto message = parser.parse(contentType, body)) {
            readOn(*message);
        }
    });
    return 0;
}
