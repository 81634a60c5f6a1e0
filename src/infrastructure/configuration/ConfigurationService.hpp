/*
 * Offers typed getters over a single JSON object of merged configuration, beside the metadata that
 * the client supplied about itself. The configuration getters look their key up on each call, so a
 * result can change after an update. An absent text comes back as nullopt, whereas the metadata
 * getters throw while there is no metadata.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/configuration/ClientMetadata.hpp"
#include "infrastructure/logging/ILogContextContributor.hpp"
#include "infrastructure/model/Enums.hpp"

namespace reelhaven {

class OrvaneMessageDispatcher;

/// Every configuration answer of this run, merged, and the client's own metadata.
class ConfigurationService final : public engine::Service, public ILogContextContributor {
public:
    explicit ConfigurationService(OrvaneMessageDispatcher& dispatcher)
        : _dispatcher(dispatcher)
    {
    }

    void setClientMetadata(std::optional<ClientMetadata> metadata);

    /// Merges an answer into what is there and announces the result.
    void update(const engine::Json& configuration);

    /// Ends with a slash.
    engine::OptionalText serverUrl() const { return text("server-url"); }
    // Only the server URL is given a closing slash. This one and the next two are handed out as
    // they were merged, so code that appends a path has to check for itself.
    engine::OptionalText clientUrl() const { return text("client-url"); }
    engine::OptionalText commandUrl() const { return text("command-url"); }
    engine::OptionalText contentUrl() const { return text("content-url"); }
    engine::OptionalText minimumVersion() const { return text("minimum-version"); }
    engine::OptionalText latestVersion() const { return text("latest-version"); }
    // The text must be exactly "true": an absent key or "TRUE" gives false.
    bool guestPlayEnabled() const { return text("guest-play-enabled") == "true"; }
    std::optional<std::vector<std::string>> giftTypes() const;
    engine::OptionalText tutorialPlatforms() const { return text("tutorial-slots-enabled"); }
    engine::OptionalText disabledGames() const { return text("slots-families-disabled"); }
    bool facebookCanvas() const { return text("facebook-canvas") == "true"; }
    engine::OptionalText tournamentId() const { return text("tournament-id"); }
    // Writes straight into the merged values without sending a ConfigurationChanged, so listeners
    // learn of the new id only with the next update.
    void setTournamentId(const engine::OptionalText& id) { _values.set("tournament-id", id); }
    engine::OptionalText lightstreamerAdapterSet() const { return text("lightstreamer-adapter-set"); }
    engine::OptionalText lightstreamerProtocol() const { return text("lightstreamer-protocol"); }
    engine::OptionalText lightstreamerServer() const { return text("lightstreamer-server"); }
    int lightstreamerPort() const;

    /// These throw until the first bootstrap attempt has set the metadata.
    const std::string& platform() const { return metadata().platform; }
    PartnerEnum partner() const { return valueOf<PartnerEnum>(metadata().partner); }
    // A reference into _metadata, as are the other text getters here. A caller that needs the
    // value beyond another setClientMetadata has to copy it.
    const std::string& gameType() const { return metadata().gameType; }
    const std::string& version() const { return metadata().version; }
    const std::string& clientId() const { return metadata().clientId; }

    void contribute(LogContextBuilder& builder) const override;

private:
    engine::OptionalText text(std::string_view key) const { return _values[key].optionalText(); }
    const ClientMetadata& metadata() const;

    OrvaneMessageDispatcher& _dispatcher;
    // Starts as an empty object, so the first update has something to merge into and earlier
    // lookups find no key.
    engine::Json _values = engine::Json::object();
    // Empty until setClientMetadata. The log context tests it directly, since metadata() would
    // throw.
    std::optional<ClientMetadata> _metadata;
};

}
