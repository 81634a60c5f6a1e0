/*
 * Reads the art folder into memory and unfolds the templates in it. The shared files come first,
 * since the Templates made from them are needed to unfold the rest; the pictures, animations and
 * sounds then go through as parallel jobs.
 */
#include "tools/bake/source/Sources.hpp"

#include "tools/bake/source/Templates.hpp"
#include "tools/bake/support/Parallel.hpp"

namespace bake {

namespace {

Element parseFile(const Path& path, const Path& folder)
{
    // Names the file relative to the folder's parent, so that origins start with the folder's own
    // name.
    return parseXml(readFile(path), path.lexically_proximate(folder.parent_path()).string());
}

std::vector<SourceFile> listFiles(const Path& folder)
{
    std::vector<SourceFile> files;
    for (const Path& path : filesUnder(folder)) {
        if (path.extension() == ".svg" || path.extension() == ".xml") {
            // Only the path is set here; the jobs in readSources fill in the elements.
            files.push_back({path});
        }
    }
    return files;
}

}

Sources readSources(const Path& folder, const std::vector<Path>& sketches)
{
    std::vector<Element> shared;
    for (const SourceFile& file : listFiles(folder / "shared")) {
        shared.push_back(parseFile(file.path, folder));
    }
    const Templates templates(std::move(shared));

    Sources sources{.folder = folder,
                    .shared = templates.sharedElements(),
                    .screens = templates.expand(parseFile(folder / "screens.xml", folder)),
                    .pictures = listFiles(folder / "pictures"),
                    .animations = listFiles(folder / "animations"),
                    .sounds = listFiles(folder / "sounds")};
    for (const Path& sketch : sketches) {
        sources.pictures.push_back({sketch});
    }

    Jobs jobs;
    for (std::vector<SourceFile>* files : {&sources.pictures, &sources.animations, &sources.sounds}) {
        for (SourceFile& file : *files) {
            // Each job writes to its own file alone. The lists must not grow from here on, as the
            // jobs hold references into them.
            jobs.emplace_back([&] { file.elements = templates.expand(parseFile(file.path, folder)); });
        }
    }
    runAll(jobs);
    return sources;
}

}
