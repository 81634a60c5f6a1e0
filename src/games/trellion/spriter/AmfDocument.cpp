/*
 * Reads a whole AMF3 value into a flat list of arrays and objects, which refer to each other by
 * index. The reader takes the bytes once from front to back, keeps tables of the strings, traits
 * and composites met so far, and resolves back references against them. Unfinished composites wait
 * on a stack until their parts are read. Damaged or unsupported input throws. Afterwards the
 * lookups work on the finished list alone.
 */
#include "games/trellion/spriter/AmfDocument.hpp"

#include "engine/core/Error.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace reelhaven {
namespace {

// The values are the format's type bytes. Array is 9 and Object 10; the types between String and
// Array are not supported.
enum class Marker : std::uint8_t { Undefined, Null, False, True, Integer, Double, String, Array = 9, Object };

/// The lowest bit of a header is set when the thing itself follows, and clear when the rest refers to an earlier one.
constexpr std::uint32_t INLINE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;

[[noreturn]] void fail(const char* fault)
{
    throw engine::Error(std::string("Damaged AMF data: ") + fault);
}

// References count from 0 in order of appearance, so an index must be below the number already
// read.
std::size_t checkedReference(std::uint32_t index, std::size_t known)
{
    if (index >= known) {
        fail("a reference to nothing");
    }
    return index;
}

}

/// Keeps the unfinished arrays and objects in a list of its own, since their nesting would overflow the call stack.
class AmfDocument::Reader {
public:
    Reader(std::string_view bytes, std::vector<Composite>& composites)
        : _rest(bytes)
        , _composites(composites)
    {
    }

    Value readAll()
    {
        // A plain root leaves the stack empty and ends the loop at once.
        const Value root = beginValue();
        while (!_open.empty()) {
            readNextPart();
        }
        return root;
    }

private:
    struct Traits {
        std::vector<std::string_view> names;
        bool dynamic = false;
    };

    /// What is still to come of an array or object, in this order: sealed members, named pairs, elements.
    struct Open {
        // An index and not a pointer, since the list of composites moves as it grows.
        std::size_t composite = 0;
        std::size_t traits = 0;
        std::size_t sealedLeft = 0;
        bool pairsLeft = false;
        std::size_t elementsLeft = 0;
    };

    void readNextPart()
    {
        Open& open = _open.back();
        // Reading a value can push onto the stack and move it, which would leave `open` dangling.
        // The index is therefore copied, and the counters below change before the value is read.
        const std::size_t composite = open.composite;
        if (open.sealedLeft > 0) {
            const auto& names = _traits[open.traits].names;
            // With three names and three left this picks index 0, then 1, then 2.
            readMember(composite, names[names.size() - open.sealedLeft--]);
        } else if (open.pairsLeft) {
            const std::string_view name = readString();
            // An empty name ends the pairs and has no value after it.
            open.pairsLeft = !name.empty();
            if (open.pairsLeft) {
                readMember(composite, name);
            }
        } else if (open.elementsLeft > 0) {
            --open.elementsLeft;
            // Read before the composite is looked up, because a nested one makes the list grow.
            const Value value = beginValue();
            _composites[composite].elements.push_back(value);
        } else {
            _open.pop_back();
        }
    }

    void readMember(std::size_t composite, std::string_view name)
    {
        const Value value = beginValue();
        _composites[composite].members.push_back({name, value});
    }

    /// Reads a plain value whole; of an array or object only the header.
    Value beginValue()
    {
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::Undefined:
        case Marker::Null:
            return {};
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            // Moves the 29-bit sign to the top and back: 0x1FFFFFFF becomes -1, and 5 stays 5.
            return static_cast<double>(static_cast<std::int32_t>(readU29() << 3) >> 3);
        case Marker::Double:
            return readDouble();
        case Marker::String:
            return readString();
        case Marker::Array:
        case Marker::Object:
            return beginComposite(marker);
        }
        fail("an unsupported type");
    }

    Reference beginComposite(Marker marker)
    {
        const std::uint32_t header = readU29();
        if (!(header & INLINE)) {
            // The target may still be open, so an object can contain itself. Whoever walks the
            // values must be ready for cycles.
            return Reference{checkedReference(header >> 1, _composites.size())};
        }
        // Limits how many composites are open at once, not how many the data holds.
        if (_open.size() >= MAX_DEPTH) {
            fail("too deep a nesting");
        }
        Open open{.composite = _composites.size()};
        if (marker == Marker::Array) {
            // An array may carry named pairs before its elements. Even a plain one has the empty
            // name that ends them.
            open.pairsLeft = true;
            // A header of 7 is an inline array of three elements.
            open.elementsLeft = checkedCount(header >> 1);
        } else {
            open.traits = readTraits(header);
            open.sealedLeft = _traits[open.traits].names.size();
            open.pairsLeft = _traits[open.traits].dynamic;
        }
        _open.push_back(open);
        // Entered before its parts are read, so that it gets its number in order of appearance and
        // its own parts can refer to it.
        _composites.emplace_back();
        return Reference{open.composite};
    }

    std::size_t readTraits(std::uint32_t header)
    {
        if (!(header & INLINE_TRAITS)) {
            // Objects of the same shape share one entry, named by the bits above the lowest two.
            return checkedReference(header >> 2, _traits.size());
        }
        if (header & EXTERNALIZABLE) {
            fail("an object in a form of its own");
        }
        // A header of 43 is 2 << 4 | 8 | 2 | 1: inline object, inline traits, dynamic, two sealed
        // names.
        Traits traits{.dynamic = (header & DYNAMIC) != 0};

        // The name of the object's class is of no interest.
        readString();
        for (std::size_t left = checkedCount(header >> 4); left > 0; --left) {
            traits.names.push_back(readString());
        }
        _traits.push_back(std::move(traits));
        return _traits.size() - 1;
    }

    std::string_view readString()
    {
        const std::uint32_t header = readU29();
        if (!(header & INLINE)) {
            return _strings[checkedReference(header >> 1, _strings.size())];
        }
        // A view into the input and not a copy, so the input bytes must outlive every use of the
        // text.
        const std::string_view text = take(header >> 1);
        // The empty string gets no number. Entering it would shift all later string references.
        if (!text.empty()) {
            _strings.push_back(text);
        }
        return text;
    }

    double readDouble()
    {
        std::uint64_t bits = 0;
        // The most significant byte comes first.
        for (const char byte : take(sizeof bits)) {
            bits = bits << 8 | static_cast<std::uint8_t>(byte);
        }
        return std::bit_cast<double>(bits);
    }

    /// Up to three bytes of seven bits, whose top bit asks for more, and a fourth of eight.
    std::uint32_t readU29()
    {
        std::uint32_t value = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = readByte();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) {
                return value;
            }
        }
        // Three times seven bits and these eight make 29. The shorter form 0x81 0x00 gives 1 << 7
        // | 0, which is 128.
        return value << 8 | readByte();
    }

    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::string_view take(std::size_t count)
    {
        // The check comes first, since remove_prefix must not be given more than is left.
        const std::string_view taken = _rest.substr(0, checkedCount(count));
        _rest.remove_prefix(count);
        return taken;
    }

    /// Whatever is counted takes at least a byte each.
    std::size_t checkedCount(std::size_t count) const
    {
        if (count > _rest.size()) {
            fail("it is cut short");
        }
        return count;
    }

    std::string_view _rest;
    std::vector<Composite>& _composites;
    std::vector<std::string_view> _strings;
    std::vector<Traits> _traits;
    std::vector<Open> _open;
};

// The reader fills _composites while _root is being initialised, so _composites must be declared
// before _root.
AmfDocument::AmfDocument(std::string_view bytes)
    : _root(Reader(bytes, _composites).readAll())
{
}

// Gives an empty list for anything that is not an array. The reference lasts as long as the
// document.
const std::vector<AmfDocument::Value>& AmfDocument::elements(const Value& array) const
{
    return compositeOf(array).elements;
}

AmfDocument::Value AmfDocument::member(const Value& object, std::string_view name) const
{
    const std::vector<Member>& members = compositeOf(object).members;
    // If a name occurs twice, the first one counts. A missing name gives the same empty value as a
    // null.
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? Value{} : found->value;
}

const AmfDocument::Composite& AmfDocument::compositeOf(const Value& value) const
{
    // Stands in for plain values, so that lookups can be chained through a missing member without
    // a check at each step.
    static const Composite NOTHING;
    const auto* reference = std::get_if<Reference>(&value);
    return reference ? _composites.at(static_cast<std::size_t>(*reference)) : NOTHING;
}

}
