/*
 * Turns a text into a row of character pictures and plays staggered animations on them from one
 * shared timeline. Each public way of showing a text goes through the same layout step, which
 * throws away the earlier pictures and their tweens before it builds new ones. The animated
 * variants then insert tweens for each picture at its own start time, while the plain variants
 * leave the pictures at rest. Scaling the whole number afterwards does not change the stored
 * width.
 */
#include "games/slots/controlpanel/AnimatedNumber.hpp"

#include "engine/core/Numbers.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "infrastructure/goodies/StringUtils.hpp"

#include <cctype>
#include <utility>

namespace reelhaven {

using namespace engine;

namespace {

constexpr Seconds FADE_IN_TIME = 0.15s;
constexpr Seconds WAVE_UP_TIME = 0.2s;
constexpr Seconds WAVE_DOWN_TIME = 1s;
constexpr Seconds SCALE_UP_TIME = 0.2s;
constexpr Seconds SCALE_DOWN_TIME = 1.3s;
// Both delays count from the character's own start. The float begins at 0.75 s, while the settling
// of the wave runs until 1.2 s, and the fade ends at 1.4 s, before the float does at 1.75 s.
constexpr Seconds FLOAT_UP_DELAY = 0.75s;
constexpr Seconds FLOAT_UP_TIME = 1s;
constexpr Seconds FADE_OUT_DELAY = 1.25s;
constexpr Seconds FADE_OUT_TIME = 0.15s;
// The sixth character of a text thus starts 0.125 s after the first.
constexpr Seconds PER_CHARACTER_DELAY = 0.025s;
/// The share of its width by which a character advances the next one.
constexpr double PER_CHARACTER_SPACING = 0.75;

/// The word that stands for each sign in the names of the pictures.
constexpr std::pair<char, std::string_view> CharacterMap[] = {
    {'0', "0"},     {'1', "1"},       {'2', "2"},    {'3', "3"},     {'4', "4"},    {'5', "5"},        {'6', "6"},
    {'7', "7"},     {'8', "8"},       {'9', "9"},    {':', "colon"}, {',', "coma"}, {'.', "fullstop"}, {'-', "minus"},
    {'x', "times"}, {'%', "percent"}, {'+', "plus"}, {'k', "k"},     {'m', "m"},    {'/', "slash"},
};

}

AnimatedNumber::AnimatedNumber(const NumberStyle& style)
    : _style(style)
{
    setTouchable(false);
}

void AnimatedNumber::setTextWithoutAnimation(std::string_view text, double characterScale)
{
    // The scale is reset before the layout, because the layout measures the final width at the
    // current scale.
    setScale(1);
    for (const ImagePtr& character : layOut(text, characterScale)) {
        character->setScale(characterScale);
        addChild(character);
    }
}

void AnimatedNumber::animateInAndStay(std::string_view text, double waveFactor, bool pop)
{
    setScale(1);
    Seconds start{};
    for (const ImagePtr& character : layOut(text)) {
        waveIn(*character, start, waveFactor);
        if (pop) {
            popIn(*character, start, 1.25);
        }
        start += PER_CHARACTER_DELAY;
    }
}

void AnimatedNumber::animateInAndFade(std::string_view text, bool pop)
{
    Seconds start{};
    for (const ImagePtr& character : layOut(text)) {
        // The height is read at full size, before a pop can set the picture's scale to 0.
        const double height = character->height();
        // A negative factor sends the wave upwards, here by two thirds of the character's height.
        waveIn(*character, start, -1 / 1.5);
        if (pop) {
            popIn(*character, start, 1.5);
        }
        _timeline.insert(start + FLOAT_UP_DELAY,
                         Tween(*character, FLOAT_UP_TIME).to(Y, -2 * height).ease(ease::quadIn));
        _timeline.insert(start + FADE_OUT_DELAY, Tween(*character, FADE_OUT_TIME).to(ALPHA, 0).to(SCALE, 0));
        start += PER_CHARACTER_DELAY;
    }
    // Appending puts the disposal behind the last tween. For six characters that is 0.125 + 0.75 +
    // 1 = 1.875 s after the start.
    _timeline.append([this] { dispose(); });
}

void AnimatedNumber::changeValue(double value)
{
    changeValue(StringUtils::insertCommaToThousands(numberToText(value)));
}

void AnimatedNumber::changeValue(std::string_view text)
{
    // The layout also clears the timeline, so a running animation stops and the new text stands
    // still at once, at the number's present scale.
    layOut(text);
}

ImagePtr AnimatedNumber::imageForCharacter(char character) const
{
    // Lower case lets K and M find their pictures. The cast is needed because std::tolower is
    // undefined for negative values other than EOF, which a plain char can hold.
    const int lowerCase = std::tolower(static_cast<unsigned char>(character));
    for (const auto& [sign, word] : CharacterMap) {
        if (sign == lowerCase) {
            // A comma in the style CQ_BLUE asks for "cav_coma_blue". The words must match the
            // picture names letter by letter.
            const std::string name =
                std::string(_style.prefix).append("_").append(word).append("_").append(_style.color);
            TexturePtr texture = AssetsManager::findTexture(name);
            return texture ? make<Image>(std::move(texture)) : nullptr;
        }
    }
    return nullptr;
}

std::vector<ImagePtr> AnimatedNumber::layOut(std::string_view text, double characterScale)
{
    // The tweens go before the pictures that they move. This also drops a pending disposal, so a
    // number that was fading out survives when it gets a new text.
    _timeline.clear();
    disposeChildren();
    _text.clear();

    std::vector<ImagePtr> characters;
    double advance = 0;
    for (const char sign : text) {
        if (ImagePtr character = imageForCharacter(sign)) {
            const double width = character->width();
            character->alignPivot();
            // The pivot is the picture's middle, hence the half width. Two pictures 40 wide at
            // character scale 1 stand at 20 and 50, overlapping by 10, since the first advances
            // the second by 30.
            character->setX(width / 2 + characterScale * advance);
            advance += PER_CHARACTER_SPACING * width;
            // Each picture goes in at index 0, so the child list runs against the text, while the
            // returned vector follows it.
            addChildAt(character, 0);
            characters.push_back(std::move(character));
            // Signs without a picture are left out of the shown text too.
            _text += sign;
        }
    }
    // The pictures still have scale 1 here, even if the caller shrinks them later. Two of width 40
    // at character scale 0.5 stand at 20 and 35, and the pivot of 27.5 is their middle before and
    // after the shrinking.
    setPivotX(localBounds().width / 2);
    _finalWidth = width();
    return characters;
}

// Fades a character in from half its height below the line, swings it to the wave factor times its
// height, then lets it spring back to 0. With a height of 60 and a factor of -2/3, Y runs from 30
// to -40 to 0. It must run before popIn, which would make the measured height 0.
void AnimatedNumber::waveIn(Image& character, Seconds start, double waveFactor)
{
    const double height = character.height();
    character.setAlpha(0);
    character.setY(height / 2);
    _timeline.insert(start, Tween(character, FADE_IN_TIME).to(ALPHA, 1))
        .insert(start, Tween(character, WAVE_UP_TIME).to(Y, waveFactor * height).ease(ease::quadInOut))
        .insert(start + WAVE_UP_TIME, Tween(character, WAVE_DOWN_TIME).to(Y, 0).ease(ease::elasticOut));
}

void AnimatedNumber::popIn(Image& character, Seconds start, double overshoot)
{
    // The picture starts at nothing, passes its full size by the overshoot and springs back to 1,
    // alongside the wave.
    character.setScale(0);
    _timeline.insert(start, Tween(character, SCALE_UP_TIME).to(SCALE, overshoot))
        .insert(start + SCALE_UP_TIME, Tween(character, SCALE_DOWN_TIME).to(SCALE, 1).ease(ease::elasticOut));
}

}
