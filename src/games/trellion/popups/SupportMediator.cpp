/*
 * Turns the kind of a support request into one address and hands it to the URL opener. Two kinds
 * lead to a web page. The mail kinds are looked up in TOPICS for their subject, and
 * generatedMailBody() gathers facts about player, table and device for the text. Which facts go in
 * depends on whether the platform is mobile.
 */
#include "games/trellion/popups/SupportMediator.hpp"

#include "engine/core/Loop.hpp"
#include "engine/runtime/System.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/table/JavaScriptInvoker.hpp"
#include "infrastructure/table/TableService.hpp"

#include <fmt/chrono.h>

#include <algorithm>

namespace reelhaven {
namespace {

struct Topic {
    std::string_view kind;
    // This follows the app's name directly, hence the leading space: a name of Demo with the
    // feedback topic gives "Demo feedback".
    const char* subjectSuffix;
};

constexpr Topic TOPICS[]{
    {SupportMediator::CONTACT_BY_EMAIL_FOR_CONNECTION_ISSUE, " connection issue"},
    {SupportMediator::CONTACT_BY_EMAIL_FOR_PURCHASE_ISSUE, " purchase issue"},
    {SupportMediator::CONTACT_BY_EMAIL_FOR_OTHER_PROBLEM, " other issue"},
    {SupportMediator::CONTACT_BY_EMAIL_FOR_FEEDBACK, " feedback"},
    {SupportMediator::GUEST_ERROR, " guest issue"},
};

struct Browser {
    std::string_view mark;
    const char* name;
};

/// The first whose mark is in the user agent counts.
constexpr Browser BROWSERS[]{
    {"Safari", "Safari"},          {"Firefox", "Firefox"}, {"Chrome", "Chrome"},
    {"MSIE", "Internet Explorer"}, {"Opera", "Opera"},
};

std::string browserName(const engine::OptionalText& userAgent)
{
    if (!userAgent) {
        return "[No Browser Page]";
    }
    const Browser* found =
        std::ranges::find_if(BROWSERS, [&](const Browser& it) { return engine::contains(*userAgent, it.mark); });
    return found == std::end(BROWSERS) ? "[Unknown Browser]" : found->name;
}

/// Such as "Tue Jan 1 13:00:00 GMT+0100 2030".
std::string localTimeText(double epochMillis)
{
    // The cast drops the fraction, so 1999 milliseconds count as second 1.
    const auto seconds = static_cast<std::time_t>(epochMillis / 1000);
    const std::tm local = fmt::localtime(seconds);
    // The day is passed as a plain number so that it has no padding: the first of a month reads 1
    // and not 01. Argument 0 is the same time, used on both sides of it.
    return fmt::format("{0:%a %b} {1} {0:%H:%M:%S GMT%z %Y}", local, local.tm_mday);
}

}

SupportMediator::SupportMediator(GlobalVars& globalVars, PlayerService& players, TableService& tables,
                                 DevicePropertyService& device, engine::SystemFacts& system,
                                 engine::UrlOpener& urlOpener)
    : _globalVars(globalVars)
    , _players(players)
    , _tables(tables)
    , _device(device)
    , _system(system)
    , _urlOpener(urlOpener)
{
}

void SupportMediator::onSupportRequest(std::string_view kind) const
{
    if (kind == CONTACT_BY_FACEBOOK) {
        _urlOpener.open(_globalVars.facebookHomeUrl());
    } else if (kind == CONTACT_BY_TWEETER) {
        _urlOpener.open(_globalVars.deployment().twitterUrl);
    } else if (const Topic* topic = std::ranges::find(TOPICS, kind, &Topic::kind); topic != std::end(TOPICS)) {
        // Body and subject are encoded one by one, because spaces, line breaks or an ampersand in
        // them would otherwise break up the mailto query. The separators themselves must stay
        // unencoded.
        _urlOpener.open("mailto:" + _globalVars.deployment().supportEmail +
                        "?body=" + engine::percentEncode(generatedMailBody()) +
                        "&subject=" + engine::percentEncode(_globalVars.facebookAppName() + topic->subjectSuffix));
    }
}

std::string SupportMediator::generatedMailBody() const
{
    // The three empty lines leave the player room to write above the block of facts.
    std::string body = "Please describe your issue here:\n\n\n\n--------DO NOT DELETE!--------\n";
    // A missing value still yields its line, with nothing after the colon, so a gap stays visible
    // in the mail.
    const auto addLine = [&body](const std::string& label, const engine::OptionalText& value) {
        body += label + ": " + value.value_or("") + "\n";
    };
    // Mobile mails carry the version and the device type, the others the browser and the runtime.
    const bool mobile = isMobile(_globalVars.platform());

    addLine("Time", localTimeText(engine::epochMillis()));
    addLine("Game", _globalVars.facebookAppName());
    if (mobile) {
        addLine("Version", _globalVars.version());
    }
    addLine("PlayerID", _players.playerId());
    if (_tables.isPlayerAtTable()) {
        addLine("TableId", _tables.tableId());
    }
    addLine("Platform", std::string(nameOf(_globalVars.platform())));
    if (mobile) {
        addLine("Device Type", _device.model());
    }
    addLine("OS Version", _system.operatingSystem);
    if (!mobile) {
        addLine("Browser type", browserName(JavaScriptInvoker::getInstance().getUserAgent()));
        addLine("Runtime version", _system.capabilities);
    }
    return body + "------------------------------\n";
}

}
