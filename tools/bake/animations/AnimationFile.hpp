#pragma once

#include "tools/bake/animations/Layer.hpp"
#include "tools/bake/pictures/Catalogue.hpp"
#include "tools/bake/source/Screens.hpp"

namespace bake {

struct Animation {
    std::string name;
    int length;
    /// Only its first pose is ever shown.
    bool isStill;
    std::vector<Layer> layers;
};

/// One `<file>` of animations, checked against the screens that load it.
class AnimationFile {
public:
    AnimationFile(const Element& element, const Catalogue& catalogue, const std::vector<Screen>& screens);

    const std::string& name() const { return _element.get("name"); }
    const std::vector<Animation>& animations() const { return _animations; }
    const std::map<std::string, const Picture*, std::less<>>& pictures() const { return _pictures; }

    /// All that `encode` depends on, for the cache.
    std::string recipe() const;

    /// The .bin form: AMF 3 in a zlib stream.
    Bytes encode() const;

private:
    void findPictures(const Catalogue& catalogue, const Screen& screen);

    const Element& _element;
    std::vector<Animation> _animations;
    std::map<std::string, const Picture*, std::less<>> _pictures;
};

}
