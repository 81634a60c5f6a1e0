#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/tween/Timeline.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace reelhaven {

/// A family of character pictures, named as in "rh_7_yellow".
struct NumberStyle {
    std::string_view prefix;
    std::string_view color;
};

/// Writes digits and a few signs with one picture each, and animates them one after another. Its position is the
/// middle of the text. A character without a picture takes no room.
class AnimatedNumber final : public engine::Sprite {
public:
    static constexpr NumberStyle RH_BLUE{"rh", "blue"};
    static constexpr NumberStyle RH_YELLOW{"rh", "yellow"};
    static constexpr NumberStyle CQ_WHITE{"cav", "white"};
    static constexpr NumberStyle CQ_BLUE{"cav", "blue"};
    static constexpr NumberStyle CQ_YELLOW{"cav", "yellow"};
    static constexpr NumberStyle GF_RED{"gummy", "red"};
    static constexpr NumberStyle GF_YELLOW{"gummy", "yellow"};
    static constexpr NumberStyle GIZMO{"gizmo", "white"};

    explicit AnimatedNumber(const NumberStyle& style);

    /// This and `animateInAndStay` put the number's own scale back to 1.
    void setTextWithoutAnimation(std::string_view text, double characterScale = 1);
    /// The wave factor is how far each character first moves down, in its own heights.
    void animateInAndStay(std::string_view text, double waveFactor, bool pop = true);
    /// The text floats up and fades, and then the number disposes itself.
    void animateInAndFade(std::string_view text, bool pop = false);

    /// A number gets thousands separators and a text does not.
    void changeValue(double value);
    void changeValue(std::string_view text);

    void applyScale(double scale) { setScale(scale); }
    /// The width of the last layout, at the scale that the number had then.
    double finalWidth() const { return _finalWidth; }

    /// Null for a character that has no picture.
    engine::ImagePtr imageForCharacter(char character) const;

    std::string shownText() const override { return _text; }

private:
    /// Replaces what is shown, and returns the pictures in the order of the text.
    std::vector<engine::ImagePtr> layOut(std::string_view text, double characterScale = 1);
    void waveIn(engine::Image& character, engine::Seconds start, double waveFactor);
    void popIn(engine::Image& character, engine::Seconds start, double overshoot);

    NumberStyle _style;
    std::string _text;
    double _finalWidth = 0;
    engine::Timeline _timeline{lifetime()};
};

using AnimatedNumberPtr = std::shared_ptr<AnimatedNumber>;

}
