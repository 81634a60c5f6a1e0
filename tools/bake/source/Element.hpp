#pragma once

#include "tools/bake/support/Text.hpp"

#include <map>

namespace bake {

/// One tag of a source file.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<Element> children;
    /// "file:line".
    std::string origin;

    const std::string* find(std::string_view name) const;
    const std::string& get(std::string_view name) const;
    std::string get(std::string_view name, std::string_view fallback) const;
    double number(std::string_view name) const;
    double number(std::string_view name, double fallback) const;
    bool flag(std::string_view name) const;

    /// Fails on any attribute that is not among the words of `names`, so that no misspelling goes unnoticed.
    void allowOnly(std::string_view names) const;
    void expectTag(std::string_view expected) const;

    /// `file:line: tag "name"`, to go in front of an error.
    std::string place() const;

    /// Everything but the origins, as the recipe for the cache.
    std::string recipe() const;
};

/// `fileName` is what origins and errors call the file.
Element parseXml(std::string_view xml, const std::string& fileName);

using ElementsByName = std::map<std::string, const Element*, std::less<>>;

/// Files the element under the name, and fails when another has it.
void addUnique(ElementsByName& elements, const std::string& name, const Element& element);

}
