#include "engine/core/Xml.hpp"

#include "engine/core/Error.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr int MAX_DEPTH = 64;

XmlElement convert(const pugi::xml_node& node, int depth)
{
    if (depth > MAX_DEPTH) {
        throw Error("Invalid XML: nested too deeply");
    }
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child, depth + 1));
        }
    }
    return element;
}

}

XmlElement XmlElement::parse(std::string_view document)
{
    pugi::xml_document parsed;
    const auto result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) {
        throw Error(fmt::format("Invalid XML at byte {}: {}", result.offset, result.description()));
    }
    return convert(parsed.document_element(), 0);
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
