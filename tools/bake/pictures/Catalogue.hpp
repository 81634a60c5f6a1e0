#pragma once

#include "tools/bake/source/Sources.hpp"

#include <deque>

namespace bake {

/// The side of the largest picture and of the largest atlas.
constexpr int LARGEST_SIDE = 4096;

/// The folder whose pictures become PNG files of their own instead of atlas regions.
constexpr std::string_view STANDALONE = "standalone";

struct Picture {
    std::string name;
    int width;
    int height;
    const Element* element;
    const SourceFile* file;
    /// The atlases that its folder names. A sketch has none.
    Texts atlases;
    /// What the `<defs>` of its file define.
    const ElementsByName* definitions;
};

/// Every picture of the sources, by name and by atlas. It points into the sources, which must outlive it.
class Catalogue {
public:
    Catalogue(const Sources& sources, const Texts& atlases);
    Catalogue(const Catalogue&) = delete;

    const std::deque<Picture>& pictures() const { return _pictures; }
    std::vector<const Picture*> picturesOf(std::string_view atlas) const;

    /// The picture from the first of the atlases that has the name, or null.
    const Picture* find(const std::string& name, const Texts& atlases) const;

    /// The picture that `<copy of="name">` means inside `user`: one of its own file or atlases before any other.
    const Picture& original(const std::string& name, const Picture& user) const;

    const ElementsByName& sharedDefinitions() const { return _sharedDefinitions; }

private:
    void addFile(const SourceFile& file, const Texts& atlases);

    std::deque<Picture> _pictures;
    std::map<std::string, std::vector<const Picture*>> _byName;
    std::deque<ElementsByName> _fileDefinitions;
    ElementsByName _sharedDefinitions;
};

/// Files every element with an `id`, at any depth.
void collectDefinitions(const Element& element, ElementsByName& definitions);

}
