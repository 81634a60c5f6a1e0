/*
 * Carries calls to the page that hosts the game, along two paths. Notices pass through
 * callOnWeb(), which sends them only on the WEB platform; questions pass through askHostPage() on
 * any platform, and an engine error there becomes no answer. Both end in callHostPage(), which
 * uses the first page that the container gives.
 */
#include "infrastructure/table/JavaScriptInvoker.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/Enums.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("JavaScriptInvoker");

struct LatestInvoker {
    std::weak_ptr<JavaScriptInvoker*> invoker;
};

std::weak_ptr<JavaScriptInvoker*>& latest()
{
    return Services::context().instance<LatestInvoker>().invoker;
}

engine::Json callHostPage(std::string_view function, const std::vector<std::string>& arguments)
{
    const auto pages = Services::context().getAll<HostPage>();
    return pages.empty() ? engine::Json() : pages.front()->call(function, arguments);
}

engine::OptionalText askHostPage(std::string_view function, const std::vector<std::string>& arguments)
{
    try {
        return callHostPage(function, arguments).optionalText();
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

engine::OptionalText readProperty(const std::string& name)
{
    return askHostPage("ORVANE.configuration.get", {name});
}

}

JavaScriptInvoker::JavaScriptInvoker()
{
    // The new bridge is recorded in either case; the old entry only decides on the warning, which
    // means that the previous bridge still exists.
    if (!std::exchange(latest(), _self).expired()) {
        LOG.warn("This class is singleton. Use getInctance function!");
    }
}

JavaScriptInvoker& JavaScriptInvoker::getInstance()
{
    // Once the latest bridge is destroyed, lock() gives null and the container's own instance is
    // used instead.
    const auto invoker = latest().lock();
    return invoker ? **invoker : Services::context().instance<JavaScriptInvoker>();
}

void JavaScriptInvoker::setPlatform(std::string platformName)
{
    _platformName = std::move(platformName);
}

void JavaScriptInvoker::setTableIdOnWeb(const std::string& tableId) const
{
    callOnWeb("FerrolithPartnerApi.setTableId", {tableId});
}

void JavaScriptInvoker::leaveTableOnWeb() const
{
    callOnWeb("FerrolithPartnerApi.leaveTable");
}

void JavaScriptInvoker::showChipPackagesOnWeb() const
{
    callOnWeb("ORVANE.action.run", {"buyChips", "Reelhaven"});
    callOnWeb("trackEvent", {"Purchase Chips", "In-Game", "Open Cashier"});
}

engine::OptionalText JavaScriptInvoker::getPlayerId() const
{
    return readProperty("playerId");
}

engine::OptionalText JavaScriptInvoker::getFacebookId() const
{
    return readProperty("facebookId");
}

engine::OptionalText JavaScriptInvoker::getGameType() const
{
    return readProperty("gameType");
}

engine::OptionalText JavaScriptInvoker::getUserAgent() const
{
    return askHostPage("navigator.userAgent.toString", {});
}

void JavaScriptInvoker::callOnWeb(std::string_view function, const std::vector<std::string>& arguments) const
{
    // A platform that was never set equals no name, so nothing is sent before setPlatform().
    // Unlike askHostPage(), this path lets an Error from the page through to the caller.
    if (_platformName == nameOf(PlatformEnum::WEB)) {
        callHostPage(function, arguments);
    }
}

}
