/*
 * Feeds a label with plain or stripped text and fits it to the width of the box. The text is kept
 * as given, so that switching HTML on or off can derive the label's text anew.
 */
#include "engine/controls/ScrollText.hpp"

#include "engine/core/Text.hpp"

namespace engine {
namespace {

/// The ampersand comes last, so that what it yields is not read again.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ENTITIES{
    {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\u00A0"}, {"&amp;", "&"}}};

bool breaksLine(std::string_view tag)
{
    // Searching from the second character keeps the slash of a closing tag: "br/" gives "br",
    // while "/p" stays "/p".
    const std::string name = toLowerCase(tag.substr(0, tag.find_first_of(" /", 1)));
    return name == "br" || name == "/p" || name == "/li";
}

std::string withoutMarkup(std::string_view html)
{
    std::string text;
    while (true) {
        const std::size_t open = html.find('<');
        const std::size_t close = html.find('>', open);
        // Also ends the loop at a '<' that is never closed, which then stays in the text.
        if (close == std::string_view::npos) {
            break;
        }
        text += html.substr(0, open);
        text += breaksLine(html.substr(open + 1, close - open - 1)) ? "\n" : "";
        html.remove_prefix(close + 1);
    }
    text += html;
    for (const auto& [entity, character] : ENTITIES) {
        text = replaceAll(text, entity, character);
    }
    return text;
}

}

void ScrollText::setText(std::string text)
{
    _text = std::move(text);
    _label->setText(_html ? withoutMarkup(_text) : _text);
    validate();
}

void ScrollText::setHtml(bool html)
{
    _html = html;
    setText(_text);
}

void ScrollText::setFormat(TextFormat format)
{
    format.vAlign = VAlign::Top;
    _label->setFormat(format);
    validate();
}

std::optional<Point> ScrollText::arrangeContent()
{
    // The width comes first, because the height depends on where the text wraps.
    _label->setWidth(box().width);
    _label->setHeight(_label->textBounds().height);
    return std::nullopt;
}

}
