/*
 * Turns one source element of animations into the compressed binary that the game loads. The
 * constructor reads the animations and checks that some screen loads the file and that each such
 * screen has every region in its atlases. That check also fills `_pictures`, from which `recipe`
 * and `encode` take the sizes. The element is kept by reference and must outlive the object.
 */
#include "tools/bake/animations/AnimationFile.hpp"

#include "tools/bake/animations/AmfWriter.hpp"
#include "tools/bake/animations/Keys.hpp"
#include "tools/bake/support/Error.hpp"

namespace bake {

namespace {

constexpr double LONGEST = 300'000;

// Values and slopes come in the order of `Property`.
const Texts KEY_MEMBERS = words("t f v px py x dx y dy sx dsx sy dsy r dr a da next");
const Texts PICTURE_MEMBERS = words("name width height");
const Texts LAYER_MEMBERS = words("textures frames");
const Texts ANIMATION_MEMBERS = words("name addToJuggler maxTime layers");

Animation readAnimation(const Element& element)
{
    element.expectTag("animation");
    element.allowOnly("name length still");
    const double length = element.number("length");
    if (length < 1 || length > LONGEST) {
        throw Error("the length at {} must be from 1 to {} ms", element.origin, LONGEST);
    }
    // An animation without a name is called "main", and a fractional length is cut: 33.9 becomes
    // 33.
    return {element.get("name", "main"), static_cast<int>(length), element.flag("still"), Layer::allOf(element)};
}

/// Writes all of a key but the value of `next`, and returns its reference.
uint32_t writeKey(AmfWriter& writer, const Key& key, const Layer& layer, const Picture& picture)
{
    // The values must follow in the order of `KEY_MEMBERS`. The object stays open at the end:
    // whatever the caller writes next becomes `next`.
    const uint32_t reference = writer.beginObject(KEY_MEMBERS);
    writer.writeNumber(key.time);
    // This nested object takes a number too, so the references of successive keys are not
    // consecutive and have to be collected.
    writer.beginObject(PICTURE_MEMBERS);
    writer.writeText(picture.name);
    writer.writeNumber(picture.width);
    writer.writeNumber(picture.height);
    writer.writeBoolean(key.pose.visible);
    // The layer gives the pivot as a fraction of the picture, and the file holds it in pixels: 0.5
    // of a width of 80 is written as 40.
    writer.writeNumber(layer.pivotX() * picture.width);
    writer.writeNumber(layer.pivotY() * picture.height);
    for (int property = 0; property < PROPERTY_COUNT; ++property) {
        // Single precision is ample, and its trailing zeros compress away.
        writer.writeNumber(static_cast<float>(key.pose.values[property]));
        writer.writeNumber(static_cast<float>(key.slopes[property]));
    }
    return reference;
}

void writeLayer(AmfWriter& writer, const Layer& layer, int length, const AnimationFile& file)
{
    writer.beginObject(LAYER_MEMBERS);
    const Texts textures = layer.pictures();
    writer.beginArray(textures.size());
    for (const std::string& texture : textures) {
        writer.writeText(texture);
    }

    // AMF refers only backwards. So each key lies inside the `next` of the one before, the last points to the first,
    // and the rest of the array refers into that chain.
    const std::vector<Key> keys = fitKeys(layer, length);
    writer.beginArray(keys.size());
    std::vector<uint32_t> references;
    references.reserve(keys.size());
    for (const Key& key : keys) {
        // The look-up has no check for a missing region: it relies on `findPictures` having
        // entered all the layer's pictures.
        references.push_back(writeKey(writer, key, layer, *file.pictures().find(key.pose.picture)->second));
    }
    // With three keys, the array's first element is key 0, which holds key 1, which holds key 2.
    // The first reference then closes the chain as the `next` of key 2, and the other two become
    // the array's second and third elements. A single key becomes its own `next`.
    for (const uint32_t reference : references) {
        writer.writeReference(reference);
    }
}

}

AnimationFile::AnimationFile(const Element& element, const Catalogue& catalogue, const std::vector<Screen>& screens)
    : _element(element)
{
    within(element.place(), [&] {
        element.allowOnly("name");
        for (const Element& child : element.children) {
            _animations.push_back(readAnimation(child));
        }
        if (_animations.empty()) {
            throw Error("it has no animation");
        }
        bool isLoaded = false;
        for (const Screen& screen : screens) {
            // Each screen that loads the file is checked, not just the first, since their atlases
            // may differ.
            if (contains(screen.animations, name())) {
                isLoaded = true;
                findPictures(catalogue, screen);
            }
        }
        if (!isLoaded) {
            throw Error("no screen loads it");
        }
    });
}

void AnimationFile::findPictures(const Catalogue& catalogue, const Screen& screen)
{
    for (const Animation& animation : _animations) {
        for (const Layer& layer : animation.layers) {
            for (const std::string& region : layer.pictures()) {
                // Only this screen's atlases are searched, so one region may be a different
                // picture on another screen.
                const Picture* picture = catalogue.find(region, screen.atlases);
                if (!picture) {
                    throw Error("the screen \"{}\" ({}) does not load the region \"{}\"", screen.name,
                                fmt::join(screen.atlases, ", "), region);
                }
                // `emplace` keeps the picture that was found first, and later ones are only
                // compared with it. Their sizes must agree because the file is encoded once for
                // all screens, with one size and one pivot for each region.
                const Picture* first = _pictures.emplace(region, picture).first->second;
                if (first->width != picture->width || first->height != picture->height) {
                    throw Error("the region \"{}\" has one size at {} and another at {}", region,
                                first->element->origin, picture->element->origin);
                }
            }
        }
    }
}

std::string AnimationFile::recipe() const
{
    // The element alone does not settle the bytes: picture sizes come from the catalogue and are
    // written into every key. A picture of 80 by 60 adds " 80x60". The map is sorted by region, so
    // the same sizes always come in the same order.
    std::string recipe = _element.recipe();
    for (const auto& [region, picture] : _pictures) {
        recipe += fmt::format(" {}x{}", picture->width, picture->height);
    }
    return recipe;
}

Bytes AnimationFile::encode() const
{
    AmfWriter writer;
    writer.beginArray(_animations.size());
    for (const Animation& animation : _animations) {
        writer.beginObject(ANIMATION_MEMBERS);
        writer.writeText(animation.name);
        // The flag is the reverse of `isStill`, so a still animation gets false for
        // `addToJuggler`.
        writer.writeBoolean(!animation.isStill);
        writer.writeNumber(animation.length);
        writer.beginArray(animation.layers.size());
        for (const Layer& layer : animation.layers) {
            writeLayer(writer, layer, animation.length, *this);
        }
    }
    return deflated(writer.bytes());
}

}
