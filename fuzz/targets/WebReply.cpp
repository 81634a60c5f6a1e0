// A reply of the web API as the client takes it: the path on the first line, with the status after a space where it is
// not 200, then the body. The body goes through the chain of its path's replies, JSON or plain text, which must call
// exactly one of the request's handlers once. A value that the JSON chain accepts goes to the readers of the path's
// reply; a text that the plain chain accepts arrives as it was sent. A path that is listed nowhere, such as the
// acknowledgements whose replies the client does not read, goes through the JSON chain alone.
#include "engine/core/Loop.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/buddies/PlayerRelationshipService.hpp"
#include "infrastructure/community/Presence.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/gifting/BuddyGiftingStatusService.hpp"
#include "infrastructure/gifting/Gifts.hpp"
#include "infrastructure/http/DefaultRequest.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/invitation/EmailInvitationsResult.hpp"
#include "infrastructure/login/GuestPlayOperationErrorCategorizer.hpp"
#include "infrastructure/login/LoginHelper.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/player/PlayerDetails.hpp"
#include "infrastructure/player/PlayerInformationService.hpp"
#include "infrastructure/player/PlayerProviderLookupService.hpp"
#include "infrastructure/purchasing/ProductService.hpp"
#include "infrastructure/table/TableService.hpp"
#include "infrastructure/util/OrvaneJson.hpp"
#include "native/infrastructure/purchasing/AmazonPurchaseHandler.hpp"
#include "native/infrastructure/purchasing/OrvanePurchaseProcessor.hpp"
#include "native/infrastructure/purchasing/OrvanePurchaseService.hpp"

namespace {

using engine::Json;
using namespace reelhaven;

// The results are dropped, since the run only shows whether taking up the reply and then asking
// for its parts ends in an ordinary return or in a refusal.
void readConfiguration(const Json& reply)
{
    engine::MessageBus bus;
    OrvaneMessageDispatcher dispatcher(bus);
    ConfigurationService configuration(dispatcher);
    configuration.update(reply);
    static_cast<void>(configuration.giftTypes());
    static_cast<void>(configuration.lightstreamerPort());
    static_cast<void>(configuration.serverUrl());
}

void readRegistration(const Json& reply)
{
    static_cast<void>(LoginHelper::processSessionDetails(reply["sessionDetails"], LoginHelper::ORVANE, true));
    static_cast<void>(GuestPlayOperationErrorCategorizer::toRegistrationError(reply["errors"]));
    static_cast<void>(GuestPlayOperationErrorCategorizer::toConversionError(reply["errors"]));
}

// The reply spreads a session over two objects, while processSessionDetails() takes one. Three
// fields of the logged-in player are therefore set on a local session first:
// authenticationResult.loggedInPlayer.name, for one, becomes the session's name.
void readLogIn(const Json& reply)
{
    Json session = reply["sessionInformation"];
    for (const std::string_view key : {"playerId", "name", "newPlayer"}) {
        session.set(key, reply["authenticationResult"]["loggedInPlayer"][key]);
    }
    static_cast<void>(LoginHelper::processSessionDetails(session, LoginHelper::ORVANE, false));
}

void readLocate(const Json& reply)
{
    const LocatedTable located = TableService::readLocateReply(reply);
    // A refusal excludes both a table and a maintenance time; without a refusal this check allows
    // either, both or neither.
    if (located.refusal && (located.tableId || located.maintenanceStartsAt)) {
        fuzzing::fail("a refused search for a table named a table or a maintenance");
    }
}

void readCatalogue(const Json& reply)
{
    // Read once without a currency and once with one, since an absent currency is a case of its
    // own.
    for (const engine::OptionalText& currency : {engine::OptionalText(), engine::OptionalText("GBP")}) {
        static_cast<void>(ProductService::readCatalogue(reply, currency).toString());
    }
}

void readStartedPurchase(const Json& reply)
{
    const auto started = OrvanePurchaseService::readStartedPurchase(reply);
    // get_if() gives null when the reply holds a started purchase, so only a refusal has its code
    // checked, and it must be one of these two.
    if (const auto* refusal = std::get_if<engine::ErrorPtr>(&started);
        refusal && codeOf(*refusal) != OrvaneErrorCodes::PURCHASE_INITIATION_FAILED &&
        codeOf(*refusal) != OrvaneErrorCodes::PURCHASE_PROMOTION_NOT_AVAILABLE_TO_PLAYER) {
        fuzzing::fail("a purchase that did not start was refused with another code");
    }
}

void readGoogleCredit(const Json& reply)
{
    static_cast<void>(OrvanePurchaseProcessor::refusalIn(reply));
}

void readAmazonCredit(const Json& reply)
{
    static_cast<void>(AmazonPurchaseHandler::creditedIn(reply));
}

/// The path serves the details, the levels and the providers of players, each read by its own service.
void readPlayers(const Json& reply)
{
    // Each player is read singly before the services take the whole reply. A reader that throws
    // ends the function, so the later ones see only replies that the earlier ones accept.
    for (const auto& [id, player] : playersIn(reply)) {
        static_cast<void>(PlayerDetails::fromObject(id, player));
        static_cast<void>(currentLocationIn(player["presence"]));
    }
    static_cast<void>(PlayerInformationService::readPlayers(reply));
    static_cast<void>(PlayerProviderLookupService::readProviders(reply));
}

void readBuddies(const Json& reply)
{
    static_cast<void>(buddyNamesIn(reply));
}

void readPageOfBuddies(const Json& reply)
{
    static_cast<void>(PlayerRelationshipService::readPage(reply));
}

void readGiftingStatuses(const Json& reply)
{
    static_cast<void>(BuddyGiftingStatusService::readStatuses(reply));
}

void readGifts(const Json& reply)
{
    // The gifts are looked for in the reply itself and under two of its keys, so a bare list and a
    // wrapped one take the same way to fromObject().
    for (const Json& list : {reply, reply["appToUserGifts"], reply["gifts"]}) {
        for (const Json& gift : list.items()) {
            static_cast<void>(AppToUserGift::fromObject(gift, "http://content/"));
        }
    }
}

void readInvitations(const Json& reply)
{
    const EmailInvitationsResult result(reply);
    static_cast<void>(result.successCount());
    static_cast<void>(result.rejections());
}

struct Endpoint {
    std::string_view path;

    /// None for a path that answers plain text.
    void (*read)(const Json& reply);
};

// The first entry whose path occurs in the request's path is taken, so a longer path has to stand
// before one that it contains. With "gifting" ahead of "gifting/status", a reply for
// gifting/status would go to readGifts().
constexpr Endpoint ENDPOINTS[]{
    {"configuration", readConfiguration},
    {"registration/guest", readRegistration},
    {"web-login/login", readLogIn},
    {"table/locate", readLocate},
    {"payments/products", readCatalogue},
    {"google/purchases", readStartedPurchase},
    {"google/receipt", readGoogleCredit},
    {"amazon/receipt", readAmazonCredit},
    {"social/players", readPlayers},
    {"social/buddiesNames", readBuddies},
    {"social/pagedBuddyNames", readPageOfBuddies},
    {"gifting/status", readGiftingStatuses},
    {"gifting", readGifts},
    {"invitation", readInvitations},
    {"send-command", nullptr},
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Requests are stamped with the time.
    static const engine::ManualClock clock;
    static const engine::Loop loop(clock);
    static RuntimeJson json;
    // Kept from one input to the next, like the other statics here, and built after the json that
    // it takes.
    static JsonRequest jsonChain(json);
    static DefaultRequest defaultChain;

    const std::string_view input = fuzzing::textOf(data, size);
    // Without a line break find() gives npos, which min() turns into the input's size. For
    // "gifting 404", a line break and "{}", the end is 11, the path "gifting", the status 404 and
    // the body, from 12 on, "{}". An input of one line has an empty body.
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view head = input.substr(0, end);
    const std::string_view path = head.substr(0, head.find(' '));
    // The head is longer than the path only if a space was found, so the status starts at the
    // head's size at the latest and substr() cannot throw.
    const double status = head.size() > path.size() ? engine::textToNumber(head.substr(path.size() + 1)) : 200;
    const HttpResponse response{.responseCode = engine::toInt32(status),
                                .data = std::string(input.substr(std::min(end + 1, input.size())))};

    const auto endpoint =
        std::ranges::find_if(ENDPOINTS, [&](const Endpoint& each) { return engine::contains(path, each.path); });
    // An unlisted path is not plain: the end of the table must not be dereferenced, and such a
    // reply takes the JSON chain with no reader after it.
    const bool plain = endpoint != std::end(ENDPOINTS) && !endpoint->read;
    int handled = 0;
    HttpRequest request{.successHandler =
                            [&](const Json& reply) {
                                // Counted before the checks, so the count stands however a reader
                                // ends.
                                ++handled;
                                if (plain && reply.text() != response.data) {
                                    fuzzing::fail("a plain reply's text did not arrive as it was sent");
                                }
                                if (endpoint != std::end(ENDPOINTS) && !plain) {
                                    // A refusal by the reader stops here and does not unwind
                                    // through the link that called the handler.
                                    fuzzing::accepts([&] { endpoint->read(reply); });
                                }
                            },
                        .failureHandler = [&](const engine::ErrorPtr&) { ++handled; }};
    const auto chain =
        plain ? std::vector<HttpInterceptor*>{&defaultChain} : std::vector<HttpInterceptor*>{&jsonChain, &defaultChain};
    for (HttpInterceptor* link : chain) {
        // A link that stops the processing keeps the reply from those after it; otherwise the next
        // one gets the same request and response.
        if (link->postResponse(request, response) == InterceptorProcessingEnum::STOP_PROCESSING) {
            break;
        }
    }
    // Zero means that the reply was lost; two, for example, that both links answered it or that a
    // success was followed by a failure.
    if (handled != 1) {
        fuzzing::fail("a reply did not reach exactly one of its request's handlers once");
    }
    return 0;
}
