/*
 * Renders the given sources, or everything, to PNG sheets and collects the paths written. Files
 * outside the art folder are handed to the studio as sketches, so that they can be looked up among
 * its sources like the rest. Pictures become painted sprites and animations become film strips,
 * and both go through `write`, which spreads them over contact sheets.
 */
#include "tools/bake/Preview.hpp"

#include "tools/bake/animations/FilmStrip.hpp"
#include "tools/bake/pictures/ContactSheet.hpp"
#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Parallel.hpp"

#include <algorithm>

namespace bake {

namespace {

using Sprites = std::vector<Sprite>;

class Preview {
public:
    Preview(const Settings& settings, const std::vector<Path>& sketches, Path folder)
        : _studio(settings, sketches)
        , _folder(std::move(folder))
    {
    }

    const std::vector<Path>& written() const { return _written; }

    void showEverything()
    {
        Texts atlases = atlasesOf(_studio.screens);
        // The standalone pictures take part in the loop as if they were one more atlas.
        atlases.emplace_back(STANDALONE);
        for (const std::string& atlas : atlases) {
            write(atlas, paint(_studio.catalogue.picturesOf(atlas)));
        }
        for (const SourceFile& file : _studio.sources.animations) {
            showFile(file.path);
        }
    }

    void showFile(const Path& path)
    {
        // The folder keeps equal file names apart: `birds/owl.xml` gets the title `birds-owl`.
        const std::string title = path.parent_path().filename().string() + "-" + path.stem().string();
        if (const SourceFile* animations = find(_studio.sources.animations, path)) {
            write(title, film(*animations));
        } else if (const SourceFile* pictures = find(_studio.sources.pictures, path)) {
            write(title, paint(picturesIn(*pictures)));
        } else {
            throw Error("{} holds nothing to look at", path.string());
        }
    }

private:
    static const SourceFile* find(const std::vector<SourceFile>& files, const Path& path)
    {
        const auto file = std::find_if(files.begin(), files.end(), [&](const auto& each) { return each.path == path; });
        return file == files.end() ? nullptr : &*file;
    }

    std::vector<const Picture*> picturesIn(const SourceFile& file) const
    {
        std::vector<const Picture*> pictures;
        for (const Picture& picture : _studio.catalogue.pictures()) {
            // The file is compared by address, so `file` must be the very object in
            // `_studio.sources` and not a copy of it.
            if (picture.file == &file) {
                pictures.push_back(&picture);
            }
        }
        return pictures;
    }

    Sprites paint(const std::vector<const Picture*>& pictures) const
    {
        Sprites sprites(pictures.size());
        Jobs jobs;
        for (const Picture* picture : pictures) {
            // `jobs.size()` is read before the new job joins the list, so the first picture gets
            // slot 0, the next slot 1. The vector has its full size from the start, which keeps
            // the references valid, and the result follows the order of `pictures` whichever job
            // ends first.
            jobs.emplace_back([this, picture, &sprite = sprites[jobs.size()]] {
                sprite = {.name = picture->name, .image = _studio.painter.paint(*picture).image()};
            });
        }
        runAll(jobs);
        return sprites;
    }

    Sprites film(const SourceFile& source) const
    {
        Sprites sprites;
        for (const Element& element : source.elements) {
            element.expectTag("file");
            // The braces build an `AnimationFile`, whose checks apply here too: an animation file
            // that no screen loads throws instead of being drawn.
            const Sprites strips = filmStrips({element, _studio.catalogue, _studio.screens}, _studio.painter);
            sprites.insert(sprites.end(), strips.begin(), strips.end());
        }
        return sprites;
    }

    void write(const std::string& title, const Sprites& sprites)
    {
        int page = 0;
        for (const Image& sheet : contactSheets(sprites)) {
            // The first page has the bare title and later ones a number: `owl.png`, then
            // `owl-2.png`.
            _written.push_back(_folder / (++page == 1 ? title + ".png" : fmt::format("{}-{}.png", title, page)));
            writeFile(_written.back(), sheet.toPng());
        }
    }

    const Studio _studio;
    const Path _folder;
    std::vector<Path> _written;
};

}

std::vector<Path> writePreviews(const Settings& settings, const std::vector<Path>& files, const Path& folder)
{
    std::vector<Path> sketches = files;
    // A path inside the art folder does not start with `..` when seen from there, so it is dropped
    // from the sketches. With the art in `/a/art`, `/a/art/x.xml` becomes `x.xml` and goes, while
    // `/a/b.xml` becomes `../b.xml` and stays.
    std::erase_if(sketches, [&](const Path& file) { return *file.lexically_relative(settings.art).begin() != ".."; });

    Preview preview(settings, sketches, folder);
    if (files.empty()) {
        preview.showEverything();
    }
    for (const Path& file : files) {
        preview.showFile(file);
    }
    return preview.written();
}

}
