/*
 * Renders sounds, pictures and animations as parallel jobs, packs the paintings into atlases and
 * delivers the results into one folder. The jobs run in two rounds, because the second reads the
 * paintings that the first leaves in `_paintings`. Each rendered result is asked of the cache
 * under a recipe, together with a function that can make it. Every delivered path is recorded, and
 * the clean-up treats unrecorded assets as leftovers, so it must come after all deliveries.
 */
#include "tools/bake/Bake.hpp"

#include "tools/bake/animations/AnimationFile.hpp"
#include "tools/bake/pictures/Atlas.hpp"
#include "tools/bake/sounds/Sound.hpp"
#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Parallel.hpp"

#include <algorithm>
#include <set>

namespace bake {

namespace {

/// The kinds of file that the baker writes. It deletes nothing else.
const Texts ASSET_EXTENSIONS = words(".atf .png .xml .bin .wav .ttf");

class Bake {
public:
    Bake(const Settings& settings, Path folder)
        : _studio(settings)
        , _folder(std::move(folder))
    {
    }

    void run()
    {
        Jobs jobs;
        addSoundJobs(jobs);
        addPictureJobs(jobs);
        addAnimationJobs(jobs);
        runAll(jobs);

        // The finished jobs are dropped so that the second `runAll` does not get them again.
        jobs.clear();
        for (const std::string& atlas : atlasesOf(_studio.screens)) {
            jobs.emplace_back([this, atlas] { within("atlas \"" + atlas + "\"", [&] { bakeAtlas(atlas); }); });
        }
        for (const Picture* picture : _studio.catalogue.picturesOf(STANDALONE)) {
            jobs.emplace_back([this, picture] { bakeStandalone(*picture); });
        }
        runAll(jobs);

        deliver("fonts/system.ttf", readFile(_studio.settings.systemFont));
        removeLeftovers();
        _studio.cache.prune();
    }

private:
    void addPictureJobs(Jobs& jobs)
    {
        std::vector<const Picture*> pictures;
        for (const Picture& picture : _studio.catalogue.pictures()) {
            pictures.push_back(&picture);
        }
        // The large ones go first, so that no core is left alone with a background at the end.
        std::stable_sort(pictures.begin(), pictures.end(), [](const Picture* a, const Picture* b) {
            // Area decides: 200 by 100 goes before 100 by 150, as 20,000 exceeds 15,000. Pictures
            // of equal area keep the catalogue's order.
            return a->width * a->height > b->width * b->height;
        });
        for (const Picture* picture : pictures) {
            // The map entry is created here, while the list is built, so the jobs never insert
            // into the shared map at the same time. Each job fills its own entry, and references
            // into a `std::map` stay valid while others are added.
            jobs.emplace_back(
                [this, picture, &painting = _paintings[picture]] { painting = _studio.painter.paint(*picture); });
        }
    }

    void addAnimationJobs(Jobs& jobs)
    {
        for (const Element* element : uniquelyNamed(_studio.sources.animations, "file")) {
            jobs.emplace_back([this, element] {
                // This reads and checks the source on every bake, even if the cache then supplies
                // the bytes.
                const AnimationFile file(*element, _studio.catalogue, _studio.screens);
                deliver("animations/" + file.name() + ".bin",
                        _studio.cache.obtain(file.recipe(), [&] { return file.encode(); }));
            });
        }
    }

    void addSoundJobs(Jobs& jobs)
    {
        for (const Element* sound : uniquelyNamed(_studio.sources.sounds, "sound")) {
            jobs.emplace_back([this, sound] {
                const auto render = [&] { return renderSound(*sound, _orchestra).toWav(); };
                deliver("sounds/" + sound->get("name") + ".wav", _studio.cache.obtain(sound->recipe(), render));
            });
        }
    }

    // One set of names spans all the files, because the output path is made from the name alone
    // and two equal names would meet in one file. The returned pointers lead into `files`, which
    // must outlive them.
    static std::vector<const Element*> uniquelyNamed(const std::vector<SourceFile>& files, std::string_view tag)
    {
        ElementsByName names;
        std::vector<const Element*> elements;
        for (const SourceFile& file : files) {
            for (const Element& element : file.elements) {
                element.expectTag(tag);
                addUnique(names, element.get("name"), element);
                elements.push_back(&element);
            }
        }
        return elements;
    }

    void bakeAtlas(const std::string& name)
    {
        const std::vector<const Picture*> pictures = _studio.catalogue.picturesOf(name);
        std::string recipe;
        for (const Picture* picture : pictures) {
            // A change to a picture's name or digest, or to the order of the pictures, gives the
            // atlas a new recipe.
            recipe += fmt::format("{} {}\n", picture->name, _paintings.at(picture).digest);
        }

        std::optional<Atlas> atlas;
        // Packing is put off until one of the three results has to be made, and the packed atlas
        // then serves the others too. If the cache supplies all three, nothing is packed.
        const auto packed = [&]() -> const Atlas& {
            if (!atlas) {
                std::vector<Sprite> sprites;
                sprites.reserve(pictures.size());
                for (const Picture* picture : pictures) {
                    sprites.push_back({picture->name, picture->element->place(), _paintings.at(picture).image()});
                }
                atlas = packAtlas(sprites);
            }
            return *atlas;
        };
        const Cache& cache = _studio.cache;
        // The three results share one recipe, so the suffix is what keeps their cache entries
        // apart.
        deliver("dataFormat/" + name + ".xml", cache.obtain(recipe + "xml", [&] { return packed().description; }));
        deliver("textures/" + name + ".atf", cache.obtain(recipe + "atf", [&] { return packed().image.toTexture(); }));
        deliver("textures/" + name + ".png", cache.obtain(recipe + "png", [&] { return packed().image.toPng(); }));
    }

    void bakeStandalone(const Picture& picture)
    {
        const Painter::Painting& painting = _paintings.at(&picture);
        deliver(picture.name + ".png",
                _studio.cache.obtain(painting.digest + "png", [&] { return painting.image().toPng(); }));
    }

    void deliver(const std::string& name, const Bytes& bytes)
    {
        const Path path = _folder / name;
        if (tryReadFile(path) != bytes) {
            writeFile(path, bytes);
        }
        // Jobs deliver at the same time. The lock covers just the shared set, so files can be read
        // and written in parallel.
        const std::lock_guard lock(_mutex);
        _delivered.insert(path);
    }

    void removeLeftovers() const
    {
        for (const Path& path : filesUnder(_folder)) {
            // Paths are compared as they are written, so `filesUnder` has to give them in the form
            // `_folder / name` that `deliver` records.
            if (!_delivered.contains(path) && contains(ASSET_EXTENSIONS, path.extension().string())) {
                std::filesystem::remove(path);
            }
        }
    }

    const Studio _studio;
    const Path _folder;
    // It is initialised from `_studio`, so it must stay declared after it.
    Orchestra _orchestra{_studio.settings.soundFont};
    std::map<const Picture*, Painter::Painting> _paintings;
    std::mutex _mutex;
    std::set<Path> _delivered;
};

}

void bakeAssets(const Settings& settings, const Path& folder)
{
    Bake(settings, folder).run();
}

}
