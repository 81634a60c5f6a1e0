#pragma once

#include "games/trellion/components/ButtonOrvane.hpp"

namespace reelhaven {

/// The game's themed button. Its style is the name of a picture, or holds a word such as "green", "close" or "blank".
/// A label that is too long shrinks.
class ButtonOrvaneRH : public ButtonOrvane {
public:
    using ButtonOrvane::ButtonOrvane;

    /// Remakes the face, and sets the label's text again, which makes the label if there is none yet.
    void setButtonColor(std::string_view style) override;

protected:
    void addContent(std::string_view style) override { createImage(style); }
    void makeSureTextFieldExists() override;

    /// Builds the picture of the up state.
    virtual void createImage(std::string_view style);

private:
    void showStretched(std::string_view texture, const std::optional<engine::Rectangle>& grid);
    void scaleToBox();
};

}
