/*
 * Keeps one JSON object into which each configuration answer is merged, and announces the result
 * after every merge. The metadata arrives separately and must be set before its getters are read.
 * The log context is the exception: it adds nothing until then.
 */
#include "infrastructure/configuration/ConfigurationService.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/configuration/Configuration.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/util/Merging.hpp"
#include "infrastructure/util/Validation.hpp"

namespace reelhaven {

void ConfigurationService::setClientMetadata(std::optional<ClientMetadata> metadata)
{
    Validation::checkNotNull(metadata, "Null client-metadata");
    _metadata = std::move(metadata);
    // No message is sent here, so listeners first see the game type with the next update.
    _values.set("game-type", _metadata->gameType);
}

void ConfigurationService::update(const engine::Json& configuration)
{
    if (configuration.isNone()) {
        throw ArgumentError("Null configuration");
    }
    _values = Merging::merge(_values, configuration);
    // Tests the merged values, so "host/api" becomes "host/api/" and a URL that already ends in a
    // slash stays as it is. This must come before the dispatch, or listeners would get the URL
    // without its slash.
    if (const engine::OptionalText url = serverUrl(); url && !url->ends_with('/')) {
        _values.set("server-url", *url + "/");
    }
    _dispatcher.dispatch(ConfigurationChanged{Configuration(_values)});
}

std::optional<std::vector<std::string>> ConfigurationService::giftTypes() const
{
    const engine::OptionalText types = text("enabled-gift-types");
    // The text "a,b" gives "a" and "b". An absent key gives nullopt and not an empty list, so a
    // caller can tell that nothing was configured.
    return types ? std::optional(engine::split(*types, ",")) : std::nullopt;
}

int ConfigurationService::lightstreamerPort() const
{
    return engine::toInt32(engine::textToNumber(text("lightstreamer-port").value_or("")));
}

void ConfigurationService::contribute(LogContextBuilder& builder) const
{
    if (_metadata) {
        builder.setParameter("gameType", _metadata->gameType);
        builder.setParameter("version", _metadata->version);
        builder.setParameter("platform", _metadata->platform);
    }
}

const ClientMetadata& ConfigurationService::metadata() const
{
    if (!_metadata) {
        throw engine::Error("The client metadata was read before the bootstrap set it");
    }
    return *_metadata;
}

}
