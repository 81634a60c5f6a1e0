#pragma once

#include <string_view>

namespace reelhaven {

/// The view of a machine's banner.
class INotificationMessage {
public:
    virtual ~INotificationMessage() = default;

    /// The icon and the background are short words in any letter case, such as "rh". The overlay is a whole picture
    /// name.
    virtual void setNotificationText(std::string_view title, std::string_view message, std::string_view icon,
                                     std::string_view background = {}, std::string_view overlay = {}) = 0;
};

}
