#pragma once

#include "engine/display/Sprite.hpp"

#include <string_view>

namespace reelhaven {

struct Font;

/// A tap spins once, a hold starts auto-spin, and a touch during auto-spin ends it. Its origin is its middle.
class SpinButton final : public engine::Sprite {
public:
    /// The looks.
    static constexpr std::string_view UP = "up";
    static constexpr std::string_view DOWN = "down";
    static constexpr std::string_view DISABLED = "disabled";
    static constexpr std::string_view AUTO = "auto";

    explicit SpinButton(const Font& font);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// Writing it leaves the look as it is.
    bool autoSpinning() const { return _autoSpinning; }
    void setAutoSpinning(bool autoSpinning) { _autoSpinning = autoSpinning; }
    /// Tells nobody.
    void cancelAutoSpin();

    void setState(std::string_view look);

private:
    void onTouch(const engine::Touch& touch);
    void press();
    void release(bool spin);
    void startAutoSpin();
    void updateState();

    bool _enabled = true;
    bool _pressing = false;
    bool _autoSpinning = false;
    engine::Handle _holdTimer;
};

}
