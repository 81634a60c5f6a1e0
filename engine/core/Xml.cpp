#include "engine/core/Xml.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Text.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr int MAX_DEPTH = 64;
constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";

// The parser checks the tags and little else. It takes a NUL byte for the end of the document, takes any bytes for
// characters, keeps what follows the root element, and turns a reference to any number into bytes, where a reference
// to 0 cuts the text short. It also takes a declaration, a document type or a comment wherever it meets one, and
// whatever they hold. So it hands over every node, and the references, the characters and the order of the nodes are
// checked here.
constexpr unsigned PARSING = (pugi::parse_full & ~pugi::parse_escapes) | pugi::parse_fragment;

[[noreturn]] void refuse(std::string_view what)
{
    throw Error(fmt::format("Invalid XML: {}", what));
}

/// The characters that a document may hold, whether as they are or by reference.
bool isXmlCharacter(char32_t character)
{
    return character == 0x9 || character == 0xA || character == 0xD || (character >= 0x20 && character <= 0xD7FF) ||
           (character >= 0xE000 && character <= 0xFFFD) || (character >= 0x10000 && character <= 0x10FFFF);
}

void checkCharacters(std::string_view document)
{
    for (std::size_t at = 0; at < document.size();) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(document.data() + at),
                                             static_cast<utf8proc_ssize_t>(document.size() - at), &character);
        if (length <= 0) {
            throw Error(fmt::format("Invalid XML at byte {}: bytes that are not UTF-8", at + 1));
        }
        if (!isXmlCharacter(static_cast<char32_t>(character))) {
            throw Error(fmt::format("Invalid XML at byte {}: U+{:04X}, which XML does not allow", at + 1, character));
        }
        at += static_cast<std::size_t>(length);
    }
}

[[noreturn]] void refuseReference(std::string_view name, std::string_view element)
{
    refuse(fmt::format("<{}> refers to &{};, which is no character nor entity that it knows", element, name));
}

/// What a reference such as "amp" or "#x41" stands for.
std::string referredTo(std::string_view name, std::string_view element)
{
    constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
        {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"apos", "'"}, {"quot", "\""}};
    for (const auto& [entity, text] : ENTITIES) {
        if (name == entity) {
            return std::string(text);
        }
    }
    if (!name.starts_with('#')) {
        refuseReference(name, element);
    }
    const bool hexadecimal = name.starts_with("#x");
    const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
    std::uint32_t character = 0;
    const auto [end, failure] =
        std::from_chars(digits.data(), digits.data() + digits.size(), character, hexadecimal ? 16 : 10);
    if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size()) {
        refuseReference(name, element);
    }
    if (!isXmlCharacter(character)) {
        refuse(fmt::format("<{}> refers to U+{:04X}, which XML does not allow", element, character));
    }
    return toUtf8(std::u32string(1, static_cast<char32_t>(character)));
}

/// A text or an attribute's value with its references replaced by what they stand for.
std::string withReferencesRead(std::string_view raw, std::string_view element)
{
    std::string text;
    for (std::size_t at = 0;;) {
        const std::size_t reference = raw.find('&', at);
        text += raw.substr(at, reference - at);
        if (reference == std::string_view::npos) {
            return text;
        }
        const std::size_t end = raw.find(';', reference);
        if (end == std::string_view::npos) {
            refuse(fmt::format("<{}> has an & that begins no reference", element));
        }
        text += referredTo(raw.substr(reference + 1, end - reference - 1), element);
        at = end + 1;
    }
}

/// A comment, a processing instruction, a declaration or a document type, where no other rule has placed it. The
/// parser takes a processing instruction named xml, in any case, for a declaration.
void checkMarkup(const pugi::xml_node& node)
{
    const std::string_view value = node.value();
    if (node.type() == pugi::node_comment && (value.find("--") != std::string_view::npos || value.ends_with('-'))) {
        refuse("a comment holds --");
    }
    if (node.type() == pugi::node_declaration) {
        refuse("an XML declaration stands elsewhere than at the very start");
    }
    if (node.type() == pugi::node_doctype) {
        refuse("a document type stands elsewhere than before the root element");
    }
}

bool matchesVersion(std::string_view version)
{
    return version.size() > 2 && version.starts_with("1.") &&
           version.substr(2).find_first_not_of("0123456789") == std::string_view::npos;
}

bool namesUtf8(std::string_view encoding)
{
    std::string lower(encoding);
    std::ranges::transform(lower, lower.begin(), [](char letter) { return static_cast<char>(letter | 0x20); });
    return lower == "utf-8";
}

/// The declaration gives the version, then perhaps the encoding, which can only be UTF-8 here, and then perhaps
/// whether the document stands alone, and nothing else.
void checkDeclaration(const pugi::xml_node& declaration)
{
    auto attribute = declaration.attributes_begin();
    const auto end = declaration.attributes_end();
    const auto next = [&](std::string_view name) {
        return attribute != end && attribute->name() == name ? (attribute++)->value() : nullptr;
    };
    const char* version = next("version");
    if (!version || !matchesVersion(version)) {
        refuse("the XML declaration gives no version 1.x first");
    }
    if (const char* encoding = next("encoding"); encoding && !namesUtf8(encoding)) {
        refuse(fmt::format("the document declares the encoding {}, and only UTF-8 is read", encoding));
    }
    if (const char* standalone = next("standalone");
        standalone && std::string_view(standalone) != "yes" && std::string_view(standalone) != "no") {
        refuse("the XML declaration says neither yes nor no to standalone");
    }
    if (attribute != end) {
        refuse(fmt::format("the XML declaration has {}, which it cannot hold", attribute->name()));
    }
}

XmlElement convert(const pugi::xml_node& node, int depth)
{
    if (depth > MAX_DEPTH) {
        refuse("nested too deeply");
    }
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view raw = attribute.value();
        if (raw.find('<') != std::string_view::npos) {
            refuse(fmt::format("the attribute {} of <{}> holds a <", attribute.name(), element.name));
        }
        if (std::ranges::find(element.attributes, attribute.name(), &std::pair<std::string, std::string>::first) !=
            element.attributes.end()) {
            refuse(fmt::format("<{}> has the attribute {} twice", element.name, attribute.name()));
        }
        element.attributes.emplace_back(attribute.name(), withReferencesRead(raw, element.name));
    }
    // The text is every piece of it together, wherever comments or processing instructions cut it.
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child, depth + 1));
        } else if (child.type() == pugi::node_pcdata) {
            if (std::string_view(child.value()).find("]]>") != std::string_view::npos) {
                refuse(fmt::format("<{}> holds ]]> in its text", element.name));
            }
            text += withReferencesRead(child.value(), element.name);
        } else if (child.type() == pugi::node_cdata) {
            text += child.value();
        } else {
            checkMarkup(child);
        }
    }
    element.text = trimmed(text);
    return element;
}

}

XmlElement XmlElement::parse(std::string_view document)
{
    checkCharacters(document);
    pugi::xml_document parsed;
    const auto result = parsed.load_buffer(document.data(), document.size(), PARSING, pugi::encoding_utf8);
    if (!result) {
        // Counted from 1, as the reader's own checks count.
        throw Error(fmt::format("Invalid XML at byte {}: {}", result.offset + 1, result.description()));
    }
    // Only a declaration at the very start, then one document type before the root element, and comments and
    // processing instructions anywhere but inside the declaration.
    const bool declared = document.starts_with(UTF8_MARK) ? document.substr(UTF8_MARK.size()).starts_with("<?xml")
                                                          : document.starts_with("<?xml");
    pugi::xml_node root;
    bool typed = false;
    for (const pugi::xml_node& node : parsed.children()) {
        if (node.type() == pugi::node_declaration && declared && node == parsed.first_child()) {
            checkDeclaration(node);
        } else if (node.type() == pugi::node_doctype && !root && !std::exchange(typed, true)) {
            continue;
        } else if (node.type() == pugi::node_element && root) {
            refuse(fmt::format("<{}> is a second root element after <{}>", node.name(), root.name()));
        } else if (node.type() == pugi::node_element) {
            root = node;
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            refuse("text outside the root element");
        } else {
            checkMarkup(node);
        }
    }
    if (!root) {
        refuse("no root element");
    }
    return convert(root, 0);
}

const XmlElement* XmlElement::find(std::string_view path) const
{
    const auto slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &XmlElement::name);
    if (child == children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? &*child : child->find(path.substr(slash + 1));
}

std::string XmlElement::textAt(std::string_view path) const
{
    const XmlElement* element = find(path);
    return element ? element->text : "";
}

std::string_view XmlElement::attribute(std::string_view attributeName) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return value;
        }
    }
    return {};
}

}
