/*
 * Indexes the pictures of all source files by name and by atlas, and resolves references between
 * them. Shared definitions are collected first, then each file adds its own definitions and
 * pictures, with its atlases taken from its folder. Lookups afterwards return pointers into the
 * catalogue.
 */
#include "tools/bake/pictures/Catalogue.hpp"

#include "tools/bake/support/Error.hpp"

#include <cmath>

namespace bake {

namespace {

int side(const Element& picture, std::string_view name)
{
    const double size = picture.number(name);
    if (size < 1 || size > LARGEST_SIDE || size != std::floor(size)) {
        throw Error("{}: {} must be a whole number from 1 to {}", picture.place(), name, LARGEST_SIDE);
    }
    return static_cast<int>(size);
}

/// A folder is named after its atlas, or after several joined by "+".
Texts atlasesOfFile(const Path& file, const Path& picturesFolder, const Texts& known)
{
    // The first step below the pictures folder names the atlases: "menu+game/a" gives menu and
    // game. A path that has to climb out starts with ".." and belongs to none.
    const std::string folder = file.lexically_relative(picturesFolder).begin()->string();
    if (folder == "..") {
        return {};
    }
    Texts atlases = split(folder, '+');
    for (const std::string& atlas : atlases) {
        if (atlas != STANDALONE && !contains(known, atlas)) {
            throw Error("{}: no screen loads an atlas \"{}\"", file.string(), atlas);
        }
    }
    return atlases;
}

}

void collectDefinitions(const Element& element, ElementsByName& definitions)
{
    if (const std::string* id = element.find("id")) {
        addUnique(definitions, *id, element);
    }
    for (const Element& child : element.children) {
        collectDefinitions(child, definitions);
    }
}

Catalogue::Catalogue(const Sources& sources, const Texts& atlases)
{
    for (const Element& element : sources.shared) {
        element.expectTag("defs");
        collectDefinitions(element, _sharedDefinitions);
    }
    for (const SourceFile& file : sources.pictures) {
        addFile(file, atlasesOfFile(file.path, sources.folder / "pictures", atlases));
    }
}

void Catalogue::addFile(const SourceFile& file, const Texts& atlases)
{
    // The pictures keep pointers to this map and `_byName` keeps pointers to the pictures, which
    // holds up because a deque does not move its elements when it grows at the end. A `<defs>` may
    // also follow the pictures that use it, since they see the finished map.
    ElementsByName& definitions = _fileDefinitions.emplace_back();
    for (const Element& element : file.elements) {
        if (element.tag == "defs") {
            collectDefinitions(element, definitions);
            continue;
        }
        element.expectTag("picture");
        element.allowOnly("name w h blank");
        const std::string& name = element.get("name");
        // Names clash when two pictures share an atlas, so the same name may appear in separate
        // atlases. A sketch has no atlases and passes this check.
        if (const Picture* first = find(name, atlases)) {
            throw Error("{}: the name is used twice in an atlas, first at {}", element.place(), first->element->origin);
        }
        _pictures.push_back({name, side(element, "w"), side(element, "h"), &element, &file, atlases, &definitions});
        _byName[name].push_back(&_pictures.back());
    }
}

std::vector<const Picture*> Catalogue::picturesOf(std::string_view atlas) const
{
    std::vector<const Picture*> found;
    for (const Picture& picture : _pictures) {
        if (contains(picture.atlases, atlas)) {
            found.push_back(&picture);
        }
    }
    return found;
}

const Picture* Catalogue::find(const std::string& name, const Texts& atlases) const
{
    const auto namesakes = _byName.find(name);
    if (namesakes == _byName.end()) {
        return nullptr;
    }
    // The order of the given atlases decides first, and the order in which pictures were added
    // second.
    for (const std::string& atlas : atlases) {
        for (const Picture* picture : namesakes->second) {
            if (contains(picture->atlases, atlas)) {
                return picture;
            }
        }
    }
    return nullptr;
}

const Picture& Catalogue::original(const std::string& name, const Picture& user) const
{
    // "menu:star" asks for star in the atlas menu. If that finds nothing, the whole text is tried
    // as a plain name below.
    if (const Texts parts = split(name, ':'); parts.size() == 2) {
        if (const Picture* picture = find(parts[1], {parts[0]})) {
            return *picture;
        }
    }
    // The same file scores 2, the picture that the user's own atlases give for the name 1, any
    // other 0. On equal scores the picture added first stays. Skipping the user lets a picture
    // copy a namesake without finding itself.
    const auto nearness = [&](const Picture* picture) {
        return picture->file == user.file ? 2 : picture == find(name, user.atlases) ? 1 : 0;
    };
    const Picture* nearest = nullptr;
    if (const auto namesakes = _byName.find(name); namesakes != _byName.end()) {
        for (const Picture* picture : namesakes->second) {
            if (picture != &user && (!nearest || nearness(picture) > nearness(nearest))) {
                nearest = picture;
            }
        }
    }
    if (!nearest) {
        throw Error("there is no picture \"{}\" to copy", name);
    }
    return *nearest;
}

}
