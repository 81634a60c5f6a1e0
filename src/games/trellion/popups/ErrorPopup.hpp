#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// The framework's message box, above all ordinary popups.
class ErrorPopup final : public Popup {
public:
    ErrorPopup() { setPriority(HIGH_PRIORITY); }

    void setup() override;

    /// With a callback there is a cancel button too, which skips it. Without buttons only code can close the popup.
    void init(std::string_view title, std::string_view message, std::string_view confirmText,
              std::function<void()> callback = {}, bool showButtons = true);

protected:
    Descriptor getDescriptor() const override;
    void onDispose() override;

private:
    void onButtonConfirm();

    std::function<void()> _callback;
};

}
