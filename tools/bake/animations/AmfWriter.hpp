#pragma once

#include "tools/bake/support/Bytes.hpp"
#include "tools/bake/support/Text.hpp"

#include <map>

namespace bake {

/// Writes AMF 3 values, one call for each, in the order in which they are read back.
class AmfWriter {
public:
    void writeBoolean(bool value);
    void writeNumber(double value);
    void writeText(std::string_view text);

    /// The array's elements must follow.
    void beginArray(size_t length);

    /// Starts an anonymous object whose members' values must follow, and returns the number that refers to it.
    uint32_t beginObject(const Texts& members);
    void writeReference(uint32_t object);

    const Bytes& bytes() const { return _bytes; }

private:
    void writeU29(uint32_t value);
    void writeBareText(std::string_view text);

    Bytes _bytes;
    std::map<std::string, uint32_t, std::less<>> _texts;
    std::map<Texts, uint32_t> _traits;
    uint32_t _objectCount = 0;
};

}
