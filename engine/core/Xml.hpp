#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An element of a parsed XML document. What is missing reads as empty.
struct XmlElement {
    std::string name;

    /// The element's own text, every piece of it between its children, comments and CDATA sections joined, without the
    /// white space around it.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The root element of a document in UTF-8. Throws an Error if the document is not well formed.
    static XmlElement parse(std::string_view document);

    /// The first element at a path below this one, such as "variables/platform", or null.
    const XmlElement* find(std::string_view path) const;
    std::string textAt(std::string_view path) const;
    std::string_view attribute(std::string_view attributeName) const;
};

}
