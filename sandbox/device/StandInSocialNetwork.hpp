#pragma once

#include "engine/runtime/extensions/SocialNetworkSdk.hpp"

namespace sandbox {

/// A social network with one made-up profile, whose dialogs end by themselves after a moment.
class StandInSocialNetwork final : public engine::SocialNetworkSdk, private engine::Owner {
public:
    enum class Outcome { Accept, Cancel, Fail };

    explicit StandInSocialNetwork(std::string profileToken)
        : token(std::move(profileToken))
    {
    }

    bool isSupportedOnDevice() const override { return supported; }
    void initialise(const std::string& appId, const std::string& urlSuffix) override;
    void release() override { _appId.reset(); }
    bool isAuthenticated() const override { return _authenticated; }
    std::string accessToken() const override { return _authenticated ? token : ""; }
    void logIn(const std::vector<std::string>& readPermissions) override;
    void logOut() override;
    void showGameRequestDialog(const std::string& title, const std::string& message) override;
    void showPage(const std::string& pageId) override;

    /// None while the SDK is not initialised.
    const engine::OptionalText& appId() const { return _appId; }

    /// Every dialog and page that was opened, each as its kind followed by its arguments.
    const std::vector<std::string>& shown() const { return _shown; }

    bool supported = true;

    /// How the next dialogs end.
    Outcome outcome = Outcome::Accept;
    std::string token;

    /// Whom the player picks in the game-request dialog. With nobody its result has no list.
    engine::Json::Array recipients{"900001", "900002"};

private:
    void show(std::string description);

    engine::OptionalText _appId;
    bool _authenticated = false;
    std::vector<std::string> _shown;
};

}
