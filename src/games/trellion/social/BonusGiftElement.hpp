#pragma once

#include "games/trellion/social/GiftRow.hpp"

#include <optional>

namespace reelhaven {

struct BonusStatus;

/// The timed bonus, with the countdown to the next one.
class BonusGiftElement final : public GiftRow {
public:
    static constexpr const char* GIFT_ID = "bonus_gift_id";

    explicit BonusGiftElement(double secondsRemaining);

    double secondsRemaining() const { return _secondsRemaining; }
    void setSecondsRemaining(double seconds);

private:
    void buildParts() override;
    void showCountdown();
    void collect();
    void onCollected(const BonusStatus& status);
    void stopWaiting();

    double _secondsRemaining = 0;
    /// None from a collect whose countdown made no sense until the status asked for then answers.
    std::optional<engine::Seconds> _end;
    RowButtonPtr _collectButton;
    engine::Handle _giveUp;
};

}
