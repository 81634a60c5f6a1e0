/*
 * Decodes the subset of AMF 3 that the baked files use into a graph of values. `read` looks at the
 * marker and decodes simple values itself, while arrays and objects go through `composite`, which
 * calls `read` again for their contents. Strings, composites and traits each have a table that
 * later references index, so values must be read strictly in the order of the bytes.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

// One type serves for every kind of value, and only the field that fits the marker is filled.
// Booleans become the numbers 0 and 1.
struct AmfValue {
    double number = 0;
    std::string text;
    std::vector<const AmfValue*> items;
    std::map<std::string, const AmfValue*> members;

    const AmfValue& operator[](const std::string& member) const { return *members.at(member); }
};

/// Reads AMF 3 with none of the baker's code, so that the two check each other. It owns the values that it returns.
class AmfReader {
public:
    explicit AmfReader(std::string bytes)
        : _bytes(std::move(bytes))
    {
    }

    bool isAtEnd() const { return _position == _bytes.size(); }

    const AmfValue* read()
    {
        const unsigned marker = byte();
        if (marker == 9 || marker == 10) {
            return composite(marker == 9);
        }
        AmfValue& value = _values.emplace_back();
        if (marker == 2 || marker == 3) {
            value.number = marker - 2;
        } else if (marker == 4) {
            // Integers have 29 bits, and the two shifts spread the topmost one as the sign:
            // 0x1FFFFFFF becomes -1.
            value.number = static_cast<int32_t>(u29() << 3) >> 3;
        } else if (marker == 5) {
            uint64_t bits = 0;
            for (int count = 0; count < 8; ++count) {
                bits = bits << 8 | byte();
            }
            value.number = std::bit_cast<double>(bits);
        } else if (marker == 6) {
            value.text = text();
        } else {
            throw std::runtime_error("unexpected marker");
        }
        return &value;
    }

private:
    unsigned byte() { return static_cast<uint8_t>(_bytes.at(_position++)); }

    // The first three bytes give seven bits each, with the high bit announcing another byte, and a
    // fourth gives all eight. The bytes 0x81 0x00 make 128.
    uint32_t u29()
    {
        uint32_t value = 0;
        for (int count = 0; count < 3; ++count) {
            const unsigned next = byte();
            value = value << 7 | (next & 0x7F);
            if (next < 0x80) {
                return value;
            }
        }
        return value << 8 | byte();
    }

    std::string text()
    {
        const uint32_t head = u29();
        // An even head refers to an earlier string by its index. An odd one announces the length,
        // so 7 is followed by three bytes.
        if (head % 2 == 0) {
            return _texts.at(head / 2);
        }
        _position += head / 2;
        // The empty string never enters the table, as counting it would shift all later
        // references.
        return head == 1 ? "" : _texts.emplace_back(_bytes.substr(_position - head / 2, head / 2));
    }

    const AmfValue* composite(bool isArray)
    {
        const uint32_t head = u29();
        if (head % 2 == 0) {
            return _objects.at(head / 2);
        }
        AmfValue& value = _values.emplace_back();
        // Registered before its contents are read, because nested composites take the numbers
        // after it and may refer back to it. The deque keeps the address valid while more values
        // are added.
        _objects.push_back(&value);
        if (isArray) {
            text();
            while (value.items.size() < head / 2) {
                value.items.push_back(read());
            }
        } else {
            // The traits arrive as a copy, since a nested object may enlarge the table during this
            // loop.
            for (const std::string& member : traits(head)) {
                value.members[member] = read();
            }
        }
        return &value;
    }

    std::vector<std::string> traits(uint32_t head)
    {
        // Without the second bit the head refers to earlier traits, so 5 means index 1. With it
        // the count starts at the fifth bit, so 35 announces two members.
        if ((head & 2) == 0) {
            return _traits.at(head >> 2);
        }
        // The class name is read to get past it and then dropped.
        text();
        std::vector<std::string> members(head >> 4);
        for (std::string& member : members) {
            member = text();
        }
        return _traits.emplace_back(members);
    }

    std::string _bytes;
    size_t _position = 0;
    std::deque<AmfValue> _values;
    std::vector<const AmfValue*> _objects;
    std::vector<std::string> _texts;
    std::vector<std::vector<std::string>> _traits;
};

}
