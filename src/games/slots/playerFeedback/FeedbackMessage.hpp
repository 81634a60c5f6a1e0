/*
 * Declares a banner whose layers are found by name when a message is set, so that the subclass
 * decides on their layout and this class on their content.
 */
#pragma once

#include "games/slots/playerFeedback/INotificationMessage.hpp"
#include "games/trellion/components/SpriteWithDescriptor.hpp"

namespace reelhaven {

/// A wide plate with an icon, a title and a message. A subclass builds the layers that are named here.
class FeedbackMessage : public SpriteWithDescriptor, public INotificationMessage {
public:
    void setNotificationText(std::string_view title, std::string_view message, std::string_view icon,
                             std::string_view background = {}, std::string_view overlay = {}) override;

protected:
    // These values are the keys for the layer lookup, so a subclass must give its layers exactly
    // these names.
    static constexpr std::string_view BACKGROUND_IMAGE = "background_image";
    static constexpr std::string_view FRAME_IMAGE = "frame_image";
    static constexpr std::string_view LOGO_BACK_ANIM = "logo_back_anim";
    static constexpr std::string_view LOGO_IMAGE = "logo_image";
    static constexpr std::string_view LOGO_OVERLAY_IMAGE = "logo_overlay_image";
    static constexpr std::string_view TITLE_TEXT = "title_text";
    static constexpr std::string_view TITLE_TEXT_SHADOW = "title_text_shadow";
    static constexpr std::string_view MESAGE_TEXT = "message_text";
    static constexpr std::string_view MESAGE_TEXT_SHADOW = "message_text_shadow";

private:
    // Takes a complete texture name; the caller puts the prefix before an icon, but not before an
    // overlay.
    void showIcon(std::string_view layerName, std::string_view textureName);
    // Takes the bare word and adds the prefix itself.
    void showBackground(std::string_view word);
};

}
