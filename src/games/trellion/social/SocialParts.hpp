#pragma once

#include "engine/display/Button.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

namespace reelhaven {

// The pictures, texts and buttons that the side panel is made of.

/// Both are added on top of the parent and take no touches. The text is one white line that shrinks to fit its box.
engine::ImagePtr addSocialPicture(engine::Sprite& parent, std::string_view name, engine::Point topLeft = {});
TextFieldPtr addSocialText(engine::Sprite& parent, const engine::Rectangle& box, int size, std::string_view text = {});

/// A name with each word capitalised, cut if it is too long for a row.
std::string formatPlayerName(std::string_view name);

/// HH:MM:SS. A time that has passed, or is not known, reads 00:00:00.
std::string formatCountdown(double seconds);

/// A whole amount with commas.
std::string formatChips(double amount);

/// A row's button, which does not shrink when it is pressed.
class RowButton final : public engine::Button {
public:
    /// Without a picture for being disabled, the button fades.
    explicit RowButton(std::string_view picture, std::string_view disabledPicture = {});

    /// Like `setEnabled`, with the right picture. It leaves a press alone if nothing changes.
    void setAvailable(bool available);

private:
    engine::TexturePtr _picture;
    engine::TexturePtr _disabledPicture;
};

using RowButtonPtr = std::shared_ptr<RowButton>;

}
