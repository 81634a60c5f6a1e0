/*
 * Fills the named layers of a banner with the texts and pictures of one message. Short words for
 * icon and background are lowercased and prefixed to form texture names, while the overlay name is
 * used as it is.
 */
#include "games/slots/playerFeedback/FeedbackMessage.hpp"

#include "engine/core/Text.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

using namespace engine;

void FeedbackMessage::setNotificationText(std::string_view title, std::string_view message, std::string_view icon,
                                          std::string_view background, std::string_view overlay)
{
    setText(TITLE_TEXT, title);
    setText(TITLE_TEXT_SHADOW, title);
    setText(MESAGE_TEXT, message);
    setText(MESAGE_TEXT_SHADOW, message);

    // The animation behind the logo is optional; a banner without that layer skips it.
    if (const auto glory = getComponent<Animation>(LOGO_BACK_ANIM)) {
        glory->setPlaySpeed(1.5);
        glory->setLooping(true);
        glory->playByIndex(0);
    }

    showIcon(LOGO_IMAGE, "msg_header_" + toLowerCase(icon));
    // An empty background becomes "rh" and thus asks for "msg_bg_colour_rh".
    showBackground(background.empty() ? "rh" : background);
    // The same banner serves one message after another, so an overlay from the previous one has to
    // be hidden when this one has none.
    setVisible(LOGO_OVERLAY_IMAGE, !overlay.empty());
    if (!overlay.empty()) {
        showIcon(LOGO_OVERLAY_IMAGE, overlay);
    }
}

void FeedbackMessage::showIcon(std::string_view layerName, std::string_view textureName)
{
    if (const auto image = getComponent<Image>(layerName)) {
        showCentred(*image, AssetsManager::getTexture(textureName));
    }
}

void FeedbackMessage::showBackground(std::string_view word)
{
    // The word may come from the server. Where it has no picture the previous one stays, to keep the text readable.
    const auto image = getComponent<Image>(BACKGROUND_IMAGE);
    const TexturePtr texture = AssetsManager::getTexture("msg_bg_colour_" + toLowerCase(word));
    if (image && texture) {
        image->setTexture(texture);
    }
}

}
