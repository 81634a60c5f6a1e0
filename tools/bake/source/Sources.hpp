#pragma once

#include "tools/bake/source/Element.hpp"
#include "tools/bake/support/Files.hpp"

namespace bake {

/// One source file with its templates unfolded.
struct SourceFile {
    Path path;
    std::vector<Element> elements;
};

/// Everything in the art folder, read and unfolded.
struct Sources {
    Path folder;
    std::vector<Element> shared;
    std::vector<Element> screens;
    std::vector<SourceFile> pictures;
    std::vector<SourceFile> animations;
    std::vector<SourceFile> sounds;
};

/// `sketches` are further picture files from anywhere, such as the mock-up of a screen.
Sources readSources(const Path& folder, const std::vector<Path>& sketches = {});

}
