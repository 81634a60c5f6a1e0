#pragma once

#include "tools/bake/pictures/Image.hpp"

namespace bake {

struct Sprite {
    std::string name;
    /// Where it is defined, for errors.
    std::string place;
    Image image;
};

/// Pictures packed into one image, and the XML that says where each one lies.
struct Atlas {
    Image image;
    std::string description;
};

/// Trims the sprites' clear borders and packs them as tightly as it can.
Atlas packAtlas(const std::vector<Sprite>& sprites);

}
