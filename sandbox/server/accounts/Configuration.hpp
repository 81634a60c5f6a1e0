#pragma once

#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

/// The remote configuration, with the versions and the availability that it announces.
class Configuration final : public Module {
public:
    explicit Configuration(Server& server);

    void setVersions(const std::string& minimum, const std::string& latest);

    /// Replaces or adds one key of the configuration. An undefined value leaves the key out.
    void set(std::string_view key, engine::Json value);

    /// Announces a maintenance, to connected clients as well.
    void scheduleMaintenance(double startsAtMillis);

    /// Closes the game and tells connected clients so.
    void disable();

    /// In maintenance mode the configuration request is answered with nothing but that fact.
    void setMaintenanceMode(bool on) { _maintenanceMode = on; }

    /// Calls off all three kinds of maintenance.
    void makeAvailable();

    const std::string& availability() const { return _availability; }
    bool isDisabled() const { return _availability == "DISABLED"; }

    /// Undefined unless a maintenance is scheduled: the client would take 0 for one that began long ago.
    const engine::Json& maintenanceStartsAtMillis() const { return _maintenanceStartsAtMillis; }

private:
    Reply answer(const Request& request) const;
    void pushToEveryone(const std::string& contentType, const engine::Json& body) const;

    engine::Json _settings;
    std::string _availability = "AVAILABLE";
    engine::Json _maintenanceStartsAtMillis;
    bool _maintenanceMode = false;
};

}
