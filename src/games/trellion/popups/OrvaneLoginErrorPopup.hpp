#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// Says why an account log-in has failed.
class OrvaneLoginErrorPopup : public Popup {
public:
    void setup() override;

    /// The callback runs when the popup closes, whoever closes it.
    void init(std::string_view reason, std::function<void()> callback = {});
    void close() override;

protected:
    static constexpr std::string_view TEXT = "text";
    static constexpr std::string_view BUTTON = "buttons";

    Descriptor getDescriptor() const override;
    virtual void addElements();

private:
    std::function<void()> _callback;
};

}
