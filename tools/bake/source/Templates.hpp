#pragma once

#include "tools/bake/source/Element.hpp"
#include "tools/bake/source/Expression.hpp"

namespace bake {

/// Unfolds the template tags that pictures, animations and sounds have in common (`let`, `for`, `table`, `if`,
/// `component`) and their `{expressions}`, so that what reads a source sees plain elements only.
class Templates {
public:
    /// The components and top-level variables of the `shared` files serve every other file.
    explicit Templates(std::vector<Element> shared);
    Templates(const Templates&) = delete;

    /// What the shared files hold besides components and variables.
    const std::vector<Element>& sharedElements() const { return _sharedElements; }

    /// The unfolded children of a file's root.
    std::vector<Element> expand(const Element& root) const;

private:
    std::vector<Element> _shared;
    std::vector<Element> _sharedElements;
    ElementsByName _components;
    Scope _globals;
};

}
