/*
 * Turns XML text into a tree of Element values and offers checked lookups into that tree. parseXml
 * lets pugixml do the parsing, then a Converter copies the nodes recursively, so the result no
 * longer needs the pugixml document. Each element takes along the file and line it came from, and
 * the lookups that can fail put that origin into the error. The recipe walks the same tree again
 * to spell it out as one string.
 */
#include "tools/bake/source/Element.hpp"

#include "tools/bake/support/Error.hpp"

#include <pugixml.hpp>

#include <algorithm>

namespace bake {

namespace {

// Finds the line ends once, up front, so that each origin costs a binary search and not a new scan
// of the text.
class Converter {
public:
    Converter(std::string_view xml, std::string fileName)
        : _fileName(std::move(fileName))
    {
        // The offsets come out in ascending order, which the binary search in originAt relies on.
        for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    std::string originAt(ptrdiff_t offset) const
    {
        const auto line = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), offset) - _lineEnds.begin() + 1;
        return fmt::format("{}:{}", _fileName, line);
    }

    Element convert(pugi::xml_node node) const
    {
        Element element{.tag = node.name(), .origin = originAt(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (element.find(attribute.name())) {
                throw Error("{}: \"{}\" is given twice", element.origin, attribute.name());
            }
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(convert(child));
            } else {
                // Text before, between and after the child elements runs together into one string,
                // and its position among them is lost.
                element.text += child.value();
            }
        }
        return element;
    }

private:
    std::string _fileName;
    std::vector<ptrdiff_t> _lineEnds;
};

}

// Null means that the attribute is absent, which differs from one given as an empty text. The
// pointer leads into `attributes` and holds only until that changes.
const std::string* Element::find(std::string_view name) const
{
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

const std::string& Element::get(std::string_view name) const
{
    if (const std::string* value = find(name)) {
        return *value;
    }
    throw Error("<{}> at {} needs \"{}\"", tag, origin, name);
}

std::string Element::get(std::string_view name, std::string_view fallback) const
{
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

double Element::number(std::string_view name) const
{
    if (const auto value = parseNumber(get(name))) {
        return *value;
    }
    throw Error("<{}> at {}: {}=\"{}\" is not a number", tag, origin, name, get(name));
}

double Element::number(std::string_view name, double fallback) const
{
    // The fallback stands in for an absent attribute only; one that is present but malformed still
    // throws.
    return find(name) ? number(name) : fallback;
}

bool Element::flag(std::string_view name) const
{
    return get(name, "") == "true";
}

void Element::allowOnly(std::string_view names) const
{
    const Texts allowed = words(names);
    for (const auto& [name, value] : attributes) {
        if (!contains(allowed, name)) {
            throw Error("unknown attribute \"{}\" at {}", name, origin);
        }
    }
}

void Element::expectTag(std::string_view expected) const
{
    if (tag != expected) {
        throw Error("{}: expected <{}>, not <{}>", origin, expected, tag);
    }
}

std::string Element::place() const
{
    return fmt::format("{}: {} \"{}\"", origin, tag, get("name", ""));
}

std::string Element::recipe() const
{
    std::string result = "<" + tag;
    for (const auto& [name, value] : attributes) {
        result += fmt::format(" {}=\"{}\"", name, value);
    }
    // The text goes ahead of the children, and the closing mark shows where each element ends, so
    // moving a child one level deeper changes the recipe.
    result += ">" + text;
    for (const Element& child : children) {
        result += child.recipe();
    }
    return result + "</>";
}

Element parseXml(std::string_view xml, const std::string& fileName)
{
    const Converter converter(xml, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw Error("{}: {}", converter.originAt(result.offset), result.description());
    }
    return converter.convert(document.document_element());
}

void addUnique(ElementsByName& elements, const std::string& name, const Element& element)
{
    // A failed emplace leaves the first entry in place, so the error can name its origin. The map
    // keeps a bare pointer: the element must outlive it and stay where it is.
    const auto [entry, added] = elements.emplace(name, &element);
    if (!added) {
        throw Error("{}: the name \"{}\" is used twice, first at {}", element.origin, name, entry->second->origin);
    }
}

}
