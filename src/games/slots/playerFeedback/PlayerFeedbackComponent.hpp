#pragma once

#include "engine/display/Sprite.hpp"

#include <string_view>

namespace reelhaven {

class FeedbackMessage;

/// Drops a machine's banner in from above the screen, and sends it back a few seconds later. Nothing is queued: a
/// message that comes while another is shown replaces it, and leaves when that one would have.
class PlayerFeedbackComponent : public engine::Sprite {
public:
    /// The arguments are those of INotificationMessage.
    void showNotificationMessage(std::string_view title, std::string_view message, std::string_view icon,
                                 std::string_view background = {}, std::string_view overlay = {});
    void dismissNotificationMesage();

protected:
    /// Places the banner over the reels, which lie this far right of the screen's middle.
    PlayerFeedbackComponent(std::shared_ptr<FeedbackMessage> banner, double reelsOffsetFromLeft);

private:
    std::shared_ptr<FeedbackMessage> _banner;
};

}
