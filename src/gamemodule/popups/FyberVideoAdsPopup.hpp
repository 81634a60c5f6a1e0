#pragma once

#include "games/trellion/popups/SlidingPopup.hpp"

namespace reelhaven {

/// Says how a rewarded video is getting on. It has no buttons: whoever opens it closes it.
class FyberVideoAdsPopup final : public SlidingPopup {
public:
    void videoLoadingStarted();
    void chipsAwarded();
    void videoAborted();
    void videoError();
    void reachedDailyLimit();

protected:
    Descriptor getDescriptor() const override;

private:
    /// An empty text is hidden, and so is an icon of scale 0.
    struct State {
        std::string_view shortText;
        std::string_view title;
        std::string_view longText;
        double iconScale = 0;
        bool showsChips = false;
    };

    void show(const State& state);
};

}
