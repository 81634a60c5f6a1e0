/*
 * Builds AMF 3 bytes in memory and shortens repeated texts and member lists to references. Texts,
 * member lists and objects are numbered separately, in order of first appearance. The reader
 * counts in the same way, so one missed or extra count would shift all later references. The
 * caller must write exactly the elements and members it has announced, as nothing here checks it.
 */
#include "tools/bake/animations/AmfWriter.hpp"

#include <bit>
#include <cmath>

namespace bake {

namespace {

enum Marker : char { False = 2, True = 3, Integer = 4, Double = 5, String = 6, Array = 9, Object = 10 };

constexpr double INTEGER_LIMIT = 1 << 28;

}

void AmfWriter::writeBoolean(bool value)
{
    _bytes += static_cast<char>(value ? True : False);
}

void AmfWriter::writeNumber(double value)
{
    // NaN fails these comparisons and goes out as a double, as do negative and fractional numbers.
    if (value >= 0 && value < INTEGER_LIMIT && value == std::floor(value)) {
        _bytes += static_cast<char>(Integer);
        writeU29(static_cast<uint32_t>(value));
        return;
    }
    _bytes += static_cast<char>(Double);
    for (int shift = 56; shift >= 0; shift -= 8) {
        _bytes += static_cast<char>(std::bit_cast<uint64_t>(value) >> shift);
    }
}

void AmfWriter::writeText(std::string_view text)
{
    _bytes += static_cast<char>(String);
    writeBareText(text);
}

void AmfWriter::beginArray(size_t length)
{
    // Arrays share the numbering of objects, so they count although their number is not returned.
    ++_objectCount;
    _bytes += static_cast<char>(Array);
    writeU29(static_cast<uint32_t>(length) << 1 | 1);
    // The empty text ends the array's named part, which has no entries here.
    writeBareText("");
}

uint32_t AmfWriter::beginObject(const Texts& members)
{
    _bytes += static_cast<char>(Object);
    if (const auto known = _traits.find(members); known != _traits.end()) {
        writeU29(known->second << 2 | 0b01);
    } else {
        _traits.emplace(members, _traits.size());
        writeU29(static_cast<uint32_t>(members.size()) << 4 | 0b0011);
        writeBareText("");
        for (const std::string& member : members) {
            writeBareText(member);
        }
    }
    // The object takes its number before its members are written, so objects nested in it get
    // higher ones.
    return _objectCount++;
}

void AmfWriter::writeReference(uint32_t object)
{
    _bytes += static_cast<char>(Object);
    writeU29(object << 1);
}

void AmfWriter::writeU29(uint32_t value)
{
    // Only the four-byte form has eight bits in its last byte.
    const int lastBits = value >> 21 ? 8 : 7;
    // Seven bits go into each byte, highest first, and leading zero groups are left out: 200
    // becomes 0x81 0x48. The four-byte form must keep them, since 2^21 shifted by 22 is 0 and
    // still needs its byte.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (value >> shift || lastBits == 8) {
            _bytes += static_cast<char>(value >> shift | 0x80);
        }
    }
    _bytes += static_cast<char>(value & ((1U << lastBits) - 1));
}

void AmfWriter::writeBareText(std::string_view text)
{
    if (const auto known = _texts.find(text); known != _texts.end()) {
        writeU29(known->second << 1);
        return;
    }
    // The empty text is never referred to by number, so it must not use one up.
    if (!text.empty()) {
        _texts.emplace(text, _texts.size());
    }
    writeU29(static_cast<uint32_t>(text.size()) << 1 | 1);
    _bytes += text;
}

}
