/*
 * Parses a document and, once the reader has accepted it, checks the tree against rules written
 * out here. The check walks the root and its descendants, then the document is parsed again with
 * something added that must make the reader refuse it.
 */
#include "fuzz/support/Xml.hpp"

#include "engine/core/Text.hpp"
#include "fuzz/support/Fuzzing.hpp"

#include <algorithm>
#include <string>

namespace fuzzing {
namespace {

bool isSpace(char letter)
{
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
}

/// Written again here rather than taken from the reader, so that the check does not share the reader's mistakes.
bool isXmlCharacter(char32_t character)
{
    // The gap from 0xD800 to 0xDFFF is the surrogates; 0xFFFE and 0xFFFF are left out as well.
    return character == 0x9 || character == 0xA || character == 0xD || (character >= 0x20 && character <= 0xD7FF) ||
           (character >= 0xE000 && character <= 0xFFFD) || (character >= 0x10000 && character <= 0x10FFFF);
}

void checkCharacters(const std::string& text)
{
    const std::u32string characters = engine::toCodePoints(text);
    // Should decoding replace or drop a malformed sequence, encoding again gives other bytes and
    // the comparison shows it.
    if (engine::toUtf8(characters) != text || !std::ranges::all_of(characters, isXmlCharacter)) {
        fail("a name, text or value is not UTF-8 of characters that XML allows");
    }
}

void checkElement(const engine::XmlElement& element)
{
    if (!element.text.empty() && (isSpace(element.text.front()) || isSpace(element.text.back()))) {
        fail("an element's text keeps the white space around it");
    }
    if (element.name.empty()) {
        fail("an element has no name");
    }
    checkCharacters(element.name);
    checkCharacters(element.text);
    for (const auto& [name, value] : element.attributes) {
        checkCharacters(name);
        checkCharacters(value);
    }
    for (const engine::XmlElement& child : element.children) {
        checkElement(child);
    }
}

}

std::optional<engine::XmlElement> readWellFormedXml(std::string_view document)
{
    std::optional<engine::XmlElement> root;
    // A refusal leaves root empty, which the next step tests.
    accepts([&] { root = engine::XmlElement::parse(document); });
    if (!root) {
        return root;
    }
    checkElement(*root);
    // The NUL needs its length given: a view made from the literal alone would be empty, and the
    // unchanged document would be accepted again.
    for (const std::string_view more :
         {std::string_view("<more/>"), std::string_view("\0", 1), std::string_view("<?xml version=\"1.0\"?>")}) {
        if (accepts([&] { engine::XmlElement::parse(std::string(document) + std::string(more)); })) {
            fail("a document is read with a second root, a NUL or a declaration after it");
        }
    }
    return root;
}

}
