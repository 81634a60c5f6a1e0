/*
 * Builds the pictures, texts and buttons that the side panel's rows and tabs are made of, and
 * turns names, times and amounts into the text they show. The add functions create a child, place
 * it in the given parent and return it, so the caller can still adjust it. The formatters keep no
 * state. RowButton holds its textures and swaps them as its availability changes.
 */
#include "games/trellion/social/SocialParts.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/services/Services.hpp"

#include <fmt/format.h>

#include <cmath>

namespace reelhaven {

namespace {

// Counted in UTF-16 units; the dots that mark a cut come on top of it.
constexpr std::size_t NAME_MAX_LETTERS = 17;

/// More of a name than this is never shown: a row's field holds fewer letters even at its smallest size.
constexpr std::size_t NAME_MOST_READ = 1000;

}

engine::ImagePtr addSocialPicture(engine::Sprite& parent, std::string_view name, engine::Point topLeft)
{
    auto image = parent.add<engine::Image>(AssetsManager::getTexture(name));
    image->setPosition(topLeft);
    image->setTouchable(false);
    return image;
}

TextFieldPtr addSocialText(engine::Sprite& parent, const engine::Rectangle& box, int size, std::string_view text)
{
    TextFieldPtr field = parent.addChild(Services::componentFactory().getTextField(box.width, box.height));
    field->setPosition(box.x, box.y);
    field->setTouchable(false);
    field->setFontSize(size);
    field->setMultiline(false);
    field->setAutoScale(true);
    field->setHAlign(engine::HAlign::Left);
    field->setVAlign(engine::VAlign::Center);
    field->setText(text);
    return field;
}

std::string formatPlayerName(std::string_view name)
{
    std::string words;
    for (const std::string& word : engine::split(engine::utf16Prefix(name, NAME_MOST_READ), " ")) {
        const std::u32string letters = engine::toCodePoints(word);
        if (!letters.empty()) {
            words += engine::toUpperCase(engine::toUtf8(letters.substr(0, 1))) + engine::toUtf8(letters.substr(1));
        }
        words += ' ';
    }
    // Each word has been given a trailing space, so "bartholomew fitzgerald" makes 23 units and is
    // cut to "Bartholomew Fitzg...". A short name comes back whole, with its last space.
    const std::string start = engine::utf16Prefix(words, NAME_MAX_LETTERS);
    return start == words || start.ends_with(' ') ? words : start + "...";
}

std::string formatCountdown(double seconds)
{
    // 3725 seconds give 01:02:05. Hours are not wrapped at 24, so 90000 seconds read 25:00:00.
    const int whole = engine::clampToInt(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string formatChips(double amount)
{
    // Rounds down, so a fraction never shows as a chip more. An infinite or NaN amount gives an
    // empty text.
    return std::isfinite(amount) ? StringUtils::insertCommaToThousands(engine::numberToText(std::floor(amount))) : "";
}

RowButton::RowButton(std::string_view picture, std::string_view disabledPicture)
    : Button(AssetsManager::getTexture(picture))
    , _picture(AssetsManager::getTexture(picture))
    , _disabledPicture(disabledPicture.empty() ? nullptr : AssetsManager::getTexture(disabledPicture))
{
    setScaleWhenDown(1);
}

void RowButton::setAvailable(bool available)
{
    if (available == enabled()) {
        return;
    }
    setEnabled(available);
    if (_disabledPicture) {
        setUpState(available ? _picture : _disabledPicture);
        // Disabling fades the contents, so full opacity has to be put back after setEnabled when a
        // picture of its own shows the state.
        contents().setAlpha(1);
    }
}

}
