#pragma once

#include "games/trellion/popups/SlidingPopup.hpp"

namespace reelhaven {

/// A title, a message and at most one button, in one of a fixed set of states. The button closes the popup and then
/// sends the state's follow-up message, if it has one.
class RHErrorPopup final : public SlidingPopup {
public:
    RHErrorPopup() { setPriority(HIGH_PRIORITY); }

    void setup() override;

    void setToSessionExpiredWeb();
    void setToSessionExpiredDevice();
    void setToOrvaneConnectionError();
    void setToConnectionReestablished();
    void setToConnectionReestablishing(int attempt, int maxAttempts);
    void setToNetworkUnavailable();
    void setToConnectionLost();
    void setToRetryingBootstrap();
    void setToGenericError(std::string_view title, std::string_view message, std::string_view buttonText);
    void setToBonusGameInProgress();
    void setTableFull();

protected:
    Descriptor getDescriptor() const override;

private:
    using FollowUp = void (*)();

    void show(std::string_view title, std::string_view message, std::optional<std::string_view> buttonText = {},
              FollowUp followUp = nullptr);
    void onButton();

    FollowUp _followUp = nullptr;
};

}
