#pragma once

#include "engine/core/Signal.hpp"
#include "engine/runtime/NativeExtensions.hpp"

#include <map>

namespace engine {

/// A service of offers that earn the player a reward. Its content is asked for by the name of a placement.
class OfferWallSdk : public Extension {
public:
    static constexpr std::string_view ID = "engine.OfferWallSdk";

    using Options = std::map<std::string, std::string>;

    struct CurrencyEvent {
        enum class Kind { Succeeded, Failed, Earned };

        Kind kind = Kind::Succeeded;
        /// "balance", "spend", "award" or "earned".
        std::string type;
        int balance = 0;
        std::string currencyName;
    };

    /// What becomes of one placement. An action request is named by its id.
    struct Placement {
        std::string name;
        Signal<> requestSucceeded;
        Signal<const std::string&> requestFailed;
        Signal<> contentReady;
        Signal<> contentShown;
        Signal<> contentDismissed;
        Signal<const std::string&> purchaseRequested;
        Signal<const std::string&> rewardRequested;
    };
    using PlacementPtr = std::shared_ptr<Placement>;

    virtual void connect(const std::string& sdkKey, const Options& options) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void requestCurrencyBalance() = 0;
    virtual PlacementPtr createPlacement(const std::string& name) = 0;
    virtual void requestContent(const PlacementPtr& placement) = 0;
    virtual bool isContentAvailable(const Placement& placement) const = 0;
    virtual void showContent(const PlacementPtr& placement) = 0;
    virtual void completeActionRequest(const std::string& requestId) = 0;

    Signal<> connectSucceeded;
    Signal<> connectFailed;
    Signal<const CurrencyEvent&> currency;
};

}
