/*
 * Packs sprites into one image and describes the result as XML. Each sprite is trimmed to a box,
 * given a slot with room for a repeated border, placed by stb_rect_pack, and then copied and
 * described. A slot's id is the index of its sprite and of its box, and this is what ties the
 * three lists together after packing.
 */
#include "tools/bake/pictures/Atlas.hpp"

#include "tools/bake/pictures/Catalogue.hpp"
#include "tools/bake/support/Error.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <pugixml.hpp>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

/// Each region's edge pixels are repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int EXTRUSION = 1;
constexpr int WIDTH_STEP = 128;

using Slots = std::vector<stbrp_rect>;

/// The painted box with one clear pixel around it where the frame has one, which keeps scaled edges smooth.
Box trimmedBox(const Image& image)
{
    const Box painted = image.paintedBox();
    // A painted part at x = 5, 10 wide, in a frame 20 wide gives left = 4 and a width of 12. At
    // the frame's edge there is no pixel to add.
    const int left = std::max(painted.x - 1, 0);
    const int top = std::max(painted.y - 1, 0);
    return {left, top, std::min(painted.x + painted.width + 1, image.width) - left,
            std::min(painted.y + painted.height + 1, image.height) - top};
}

bool pack(Slots& slots, int width)
{
    stbrp_context context;
    // With as many nodes as the target is wide, stb_rect_pack need not round widths up to save
    // storage. The context points into this vector, which must live until packing is done.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, LARGEST_SIDE, nodes.data(), width);
    return stbrp_pack_rects(&context, slots.data(), static_cast<int>(slots.size())) != 0;
}

Box extentOf(const Slots& slots)
{
    // Starting at 1 by 1 gives an atlas without sprites a valid size.
    Box extent{.width = 1, .height = 1};
    for (const stbrp_rect& slot : slots) {
        extent.width = std::max(extent.width, slot.x + slot.w);
        extent.height = std::max(extent.height, slot.y + slot.h);
    }
    return extent;
}

/// Tries every width and keeps the packing with the least area.
Slots packTightly(Slots slots, const std::vector<Sprite>& sprites)
{
    const auto area = [](const Slots& packed) { return extentOf(packed).width * extentOf(packed).height; };
    std::optional<Slots> best;
    for (int width = WIDTH_STEP; width <= LARGEST_SIDE; width += WIDTH_STEP) {
        // Each call to `pack` overwrites the positions of the last one, so a better result is
        // copied out at once. On equal areas the narrower width stays.
        if (pack(slots, width) && (!best || area(slots) < area(*best))) {
            best = slots;
        }
    }
    if (!best) {
        // The slots still hold the last and widest attempt, which failed, so at least one of them
        // is marked as not packed.
        const auto left = std::find_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot.was_packed; });
        throw Error("{0}: overflow, no room is left in {1} by {1} pixels", sprites[left->id].place, LARGEST_SIDE);
    }
    return *best;
}

void copyExtruded(const Image& source, const Box& box, const stbrp_rect& slot, Image& target)
{
    for (int y = 0; y < slot.h; ++y) {
        // Clamping sends the border back to the nearest edge pixel. For a box 3 wide, the slot's
        // five columns read source columns 0, 0, 1, 2, 2.
        const int sourceY = box.y + std::clamp(y - EXTRUSION, 0, box.height - 1);
        for (int x = 0; x < slot.w; ++x) {
            target.at(slot.x + x, slot.y + y) = source.at(box.x + std::clamp(x - EXTRUSION, 0, box.width - 1), sourceY);
        }
    }
}

void describe(const Sprite& sprite, const Box& box, const stbrp_rect& slot, pugi::xml_node region)
{
    region.append_attribute("name") = sprite.name.c_str();
    // The position skips the repeated border. `left`, `top` and the frame size record where the
    // trimmed box lay in the untrimmed picture, so that it can be put back in place.
    region.append_attribute("x") = slot.x + EXTRUSION;
    region.append_attribute("y") = slot.y + EXTRUSION;
    region.append_attribute("width") = box.width;
    region.append_attribute("height") = box.height;
    region.append_attribute("left") = box.x;
    region.append_attribute("top") = box.y;
    region.append_attribute("frameWidth") = sprite.image.width;
    region.append_attribute("frameHeight") = sprite.image.height;
    if (sprite.image.isOpaque()) {
        region.append_attribute("opaque") = true;
    }
}

}

Atlas packAtlas(const std::vector<Sprite>& sprites)
{
    std::vector<Box> boxes;
    Slots slots;
    for (const Sprite& sprite : sprites) {
        const Box box = boxes.emplace_back(trimmedBox(sprite.image));
        slots.push_back(
            {.id = static_cast<int>(slots.size()), .w = box.width + 2 * EXTRUSION, .h = box.height + 2 * EXTRUSION});
    }
    slots = packTightly(std::move(slots), sprites);

    const Box extent = extentOf(slots);
    Image image = Image::clear(extent.width, extent.height);
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("atlas");
    root.append_attribute("width") = image.width;
    root.append_attribute("height") = image.height;
    for (const stbrp_rect& slot : slots) {
        copyExtruded(sprites[slot.id].image, boxes[slot.id], slot, image);
        describe(sprites[slot.id], boxes[slot.id], slot, root.append_child("region"));
    }

    std::ostringstream description;
    document.save(description, "  ");
    return {std::move(image), description.str()};
}

}
