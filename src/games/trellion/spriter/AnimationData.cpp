/*
 * Turns a compressed animation file into clips that own all their data. decodeAnimationFile
 * inflates the bytes, and a Decoder walks the parsed document from the root array through clips
 * and layers down to keys. On the way, links between keys and names of pictures become indices
 * into the layer's own lists. A missing or mistyped number, flag or text falls back to 0, false or
 * empty, whereas a broken link throws.
 */
#include "games/trellion/spriter/AnimationData.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Zlib.hpp"
#include "games/trellion/spriter/AmfDocument.hpp"

#include <cmath>
#include <map>

namespace reelhaven {
namespace {

// Serves twice: as the limit given to inflate, and as the budget for what the decoder builds out
// of the result.
constexpr std::size_t MAX_UNPACKED_BYTES = std::size_t{16} * 1024 * 1024;

using Value = AmfDocument::Value;

class Decoder {
public:
    // The document keeps views into these bytes, so they must outlive the decoder.
    explicit Decoder(std::string_view bytes)
        : _document(bytes)
    {
    }

    std::vector<AnimationClip> readClips()
    {
        // elements() returns an empty list for a value that is no array, so without this check a
        // root holding a mere number would pass as a file without clips.
        if (!std::holds_alternative<AmfDocument::Reference>(_document.root())) {
            throw engine::Error("An animation file must hold an array");
        }
        std::vector<AnimationClip> clips;
        for (const Value& clip : _document.elements(_document.root())) {
            clips.push_back(readClip(clip));
        }
        return clips;
    }

private:
    using Indices = std::map<Value, std::size_t>;

    AnimationClip readClip(const Value& source)
    {
        AnimationClip clip{.name = copyOf(_document.member(source, "name")),
                           .addToJuggler = flag(source, "addToJuggler"),
                           .maxTime = number(source, "maxTime")};
        for (const Value& layer : list(source, "layers")) {
            // Dropping layers without keys is what keeps AnimationLayer::frames from ever being
            // empty; Child takes the first key unconditionally.
            if (!list(layer, "frames").empty()) {
                clip.layers.push_back(readLayer(layer));
            }
        }
        return clip;
    }

    AnimationLayer readLayer(const Value& source)
    {
        AnimationLayer layer;
        Indices pictures;
        for (const Value& name : list(source, "textures")) {
            layer.textures.push_back(copyOf(name));
            // emplace keeps the first index of a repeated name: for the textures a, b, a the list
            // has three entries, but a maps to 0.
            pictures.emplace(name, layer.textures.size() - 1);
        }
        Indices keys;
        const std::vector<Value>& frames = list(source, "frames");
        // All keys get their index before any is read, because a key's next may lie further on in
        // the list. They are told apart by reference, not by content.
        for (std::size_t index = 0; index < frames.size(); ++index) {
            if (!std::holds_alternative<AmfDocument::Reference>(frames[index])) {
                throw engine::Error("An animation's key must be an object");
            }
            keys.emplace(frames[index], index);
        }
        for (const Value& key : frames) {
            layer.frames.push_back(readKey(key, keys, pictures));
        }
        return layer;
    }

    AnimationKey readKey(const Value& source, const Indices& keys, const Indices& pictures)
    {
        spend(sizeof(AnimationKey));
        const Value next = _document.member(source, "next");
        const Value picture = _document.member(source, "f");
        const Value pictureName = _document.member(picture, "name");
        const auto slope = [&](std::string_view start, std::string_view change) {
            return AnimationSlope{number(source, start), number(source, change)};
        };
        // A key without a next follows itself, so a lone key gets next 0. An absent or empty
        // picture name means no picture, while a name that the layer's textures lack throws.
        return {
            .time = number(source, "t"),
            .next = indexOf(std::holds_alternative<std::monostate>(next) ? source : next, keys),
            .picture = textOf(pictureName).empty() ? std::nullopt : std::optional(indexOf(pictureName, pictures)),
            .width = number(picture, "width"),
            .height = number(picture, "height"),
            .visible = flag(source, "v"),
            .pivot = {number(source, "px"), number(source, "py")},
            .x = slope("x", "dx"),
            .y = slope("y", "dy"),
            .scaleX = slope("sx", "dsx"),
            .scaleY = slope("sy", "dsy"),
            .rotation = slope("r", "dr"),
            .alpha = slope("a", "da"),
        };
    }

    static std::size_t indexOf(const Value& value, const Indices& indices)
    {
        // A number is never accepted as a link, whatever the map holds.
        const auto found = std::holds_alternative<double>(value) ? indices.end() : indices.find(value);
        if (found == indices.end()) {
            throw engine::Error("An animation's key refers to a key or a picture that its layer lacks");
        }
        return found->second;
    }

    static std::string_view textOf(const Value& value)
    {
        const auto* text = std::get_if<std::string_view>(&value);
        return text ? *text : "";
    }

    std::string copyOf(const Value& value)
    {
        // The fixed part makes empty texts count as well. A text of 100 bytes that is referred to
        // 1000 times is charged 1000 times, as each use makes its own copy.
        spend(sizeof(AnimationClip) + textOf(value).size());
        return std::string(textOf(value));
    }

    const std::vector<Value>& list(const Value& object, std::string_view name)
    {
        spend(sizeof(AnimationLayer));
        return _document.elements(_document.member(object, name));
    }

    bool flag(const Value& object, std::string_view name) const
    {
        // Compares type and value together, so the number 1 or the text "true" counts as false.
        return _document.member(object, name) == Value(true);
    }

    double number(const Value& object, std::string_view name) const
    {
        const Value value = _document.member(object, name);
        const auto* found = std::get_if<double>(&value);
        // Infinity and NaN become 0 here, which keeps them out of the times and slopes that
        // playback calculates with.
        return found && std::isfinite(*found) ? *found : 0;
    }

    /// References let a small file name the same layer or text over and over, so what it grows to is limited too.
    void spend(std::size_t bytes)
    {
        _spent += bytes;
        if (_spent > MAX_UNPACKED_BYTES) {
            throw engine::Error("An animation file is too large");
        }
    }

    AmfDocument _document;
    std::size_t _spent = 0;
};

}

AnimationData decodeAnimationFile(std::string_view bytes)
{
    // Needs a name of its own: the document's texts point into this string until readClips has
    // copied them.
    const std::string unpacked = engine::inflate(bytes, MAX_UNPACKED_BYTES);
    return std::make_shared<const std::vector<AnimationClip>>(Decoder(unpacked).readClips());
}

}
