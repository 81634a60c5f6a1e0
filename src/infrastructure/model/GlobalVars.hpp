/*
 * Declares the shared store of configuration values, table details and player settings that
 * services read through GlobalVars. Values get in by three ways: handlers for messages, setters
 * called by other code, and references through which callers change the settings, external
 * properties and device details in place. Listeners to propertyChanged hear of the configuration
 * document and the table variation. The settings record is bound to its storage on construction
 * and opened later, in setUp.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Xml.hpp"
#include "infrastructure/model/Enums.hpp"
#include "infrastructure/model/SettingsRecord.hpp"
#include "infrastructure/model/TableDetails.hpp"

#include <any>
#include <map>

namespace reelhaven {

// A forward declaration is enough, since this header holds just a reference and the calls on it
// are in the source file.
class ConfigurationService;

/// Carries the packaged configuration to GlobalVars.
struct ConfigDetails {
    engine::XmlElement config;
};

/// What the shell read from the packaged configuration, the current table's details and the player's settings.
class GlobalVars final : public engine::Service {
public:
    struct FyberSettings {
        std::string appId;
        std::string token;
    };

    struct TapjoySettings {
        std::string token;
    };

    /// The values that each deployment chooses for itself, from the configuration's "deployment" section.
    struct Deployment {
        // onAndroidConfig initialises these members by name, which C++ requires in declaration
        // order, so reordering them here means reordering them there too.
        std::string encryptorKey;
        std::string encryptorVector;
        std::string giftingUrl;
        std::string fallbackDeviceId;
        std::string iosGuestPassword;
        std::string facebookGraphUrl;
        std::string facebookPageId;
        std::string supportEmail;
        std::string twitterUrl;
        std::string googlePlayUrl;
        std::string appStoreUrl;
        std::string amazonStoreUrl;
    };

    // One announced change. A listener checks the property first, as it determines the type to
    // cast both values to: engine::XmlElement for "config", std::string for "tableVariation".
    struct PropertyChange {
        std::string_view property;
        std::any oldValue;
        std::any newValue;
    };

    // Keeps a reference to the configuration service, which must therefore outlive this object.
    GlobalVars(ConfigurationService& configuration, engine::Storage& storage);

    static void wire(engine::Wiring<GlobalVars>& wiring);

    void onAndroidConfig(const ConfigDetails& details);
    // Takes over the new details as a whole, so tableVariation() answers from them from then on.
    void onTableDetails(const TableDetails& details) { _tableDetails = details; }
    // Keeps the page's whole document and also sets the platform from it, replacing what
    // setPlatform set before.
    void onWebConfig(const engine::Json& webConfig);

    const engine::XmlElement& config() const { return _config; }
    // Swaps the document alone; the values that onAndroidConfig copied out of it, such as the
    // version, stay as they were.
    void setConfig(engine::XmlElement config);

    /// What a hosting web page handed over. It is none on mobile.
    const engine::Json& webConfig() const { return _webConfig; }

    PlatformEnum platform() const { return _platform; }
    void setPlatform(PlatformEnum platform) { _platform = platform; }
    PartnerEnum partner() const { return _partner; }
    void setPartner(PartnerEnum partner) { _partner = partner; }

    const std::string& version() const { return _version; }
    const std::string& androidLogLevel() const { return _androidLogLevel; }
    const std::string& androidSosHost() const { return _androidSosHost; }
    const std::string& termsOfServiceUrl() const { return _termsOfServiceUrl; }
    const std::string& privacyPolicyUrl() const { return _privacyPolicyUrl; }
    const std::string& facebookAppName() const { return _facebookAppName; }
    const std::string& facebookAppId() const { return _facebookAppId; }
    const std::string& facebookHomeUrl() const { return _facebookHomeUrl; }
    // Returns the same field as facebookHomeUrl, so the two cannot differ.
    const std::string& appHomeUrl() const { return _facebookHomeUrl; }
    const Deployment& deployment() const { return _deployment; }

    /// The store's application id and the push sender id. Both are none on Amazon.
    const engine::OptionalText& appId() const { return _appId; }
    // Takes a plain string, so once an id is set this setter cannot return it to none; an empty
    // string still counts as a present id.
    void setAppId(std::string id) { _appId = std::move(id); }
    const engine::OptionalText& pushId() const { return _pushId; }
    void setPushId(std::string id) { _pushId = std::move(id); }

    const FyberSettings& fyber() const { return _fyber; }
    // Replaces both the id and the token, so a caller that changes one has to pass the other
    // along.
    void setFyber(FyberSettings settings) { _fyber = std::move(settings); }
    const TapjoySettings& tapjoy() const { return _tapjoy; }
    void setTapjoy(TapjoySettings settings) { _tapjoy = std::move(settings); }

    bool isNewPlayer() const { return _isNewPlayer; }
    void setIsNewPlayer(bool isNewPlayer) { _isNewPlayer = isNewPlayer; }
    // Refers into the current table details, so the text behind the reference changes when new
    // details arrive; copy it to keep the old one.
    const std::string& tableVariation() const { return _tableDetails.tableVariation; }
    void setTableVariation(std::string variation);

    // This and the next two hand out references that can be written through. Such writes bypass
    // the setters and emit no propertyChanged.
    SettingsRecord& cookie() { return _cookie; }
    engine::Json& externalProperties() { return _externalProperties; }
    std::map<std::string, std::string>& androidDeviceDetails() { return _androidDeviceDetails; }

    /// These come from the remote configuration.
    engine::OptionalText contentUrl() const;
    // Like its neighbours it can be none, so callers need to handle a missing address.
    engine::OptionalText clientUrl() const;
    engine::OptionalText commandUrl() const;
    engine::OptionalText serverUrl() const;
    const std::string& gameType() const;

    /// Announces changes of "config" and "tableVariation".
    engine::Signal<const PropertyChange&> propertyChanged;

private:
    // Until this has run the settings record is not opened, so cookie() should not be used from a
    // constructor.
    void setUp() override { _cookie.open(); }

    ConfigurationService& _configuration;
    SettingsRecord _cookie;
    engine::XmlElement _config;
    engine::Json _webConfig;
    // Holds until setPlatform or onWebConfig supplies another value.
    PlatformEnum _platform = PlatformEnum::ANDROID;
    PartnerEnum _partner = PartnerEnum::ORVANE;
    // This and the texts down to _facebookHomeUrl are empty until onAndroidConfig has run.
    std::string _version;
    std::string _androidLogLevel;
    std::string _androidSosHost;
    std::string _termsOfServiceUrl;
    std::string _privacyPolicyUrl;
    std::string _facebookAppName;
    std::string _facebookAppId;
    std::string _facebookHomeUrl;
    Deployment _deployment;
    engine::OptionalText _appId;
    engine::OptionalText _pushId;
    FyberSettings _fyber;
    TapjoySettings _tapjoy;
    bool _isNewPlayer = false;
    TableDetails _tableDetails;
    engine::Json _externalProperties;
    std::map<std::string, std::string> _androidDeviceDetails;
};

}
