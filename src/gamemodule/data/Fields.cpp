/*
 * Splits a text into fields and reads them by position as text, numbers or further lists. Most
 * number readings build on amount(), whose NaN for an absent field becomes 0 in the whole-number
 * readings. Nested tables are read by splitting again, through list() for one field or rows() for
 * all.
 */
#include "gamemodule/data/Fields.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Numbers.hpp"

#include <cmath>

namespace reelhaven {

Fields::Fields(std::vector<std::string> texts)
    : _texts(std::move(texts))
{
}

Fields::Fields(std::string_view text, std::string_view separator)
    : _texts(engine::split(text, separator))
{
}

// An empty field is present and gives an empty text; only a position at or past size() gives
// nullopt.
engine::OptionalText Fields::optionalText(std::size_t position) const
{
    return position < size() ? engine::OptionalText(_texts[position]) : std::nullopt;
}

double Fields::amount(std::size_t position) const
{
    return position < size() ? engine::textToNumber(_texts[position]) : engine::NOT_A_NUMBER;
}

double Fields::leadingAmount(std::size_t position) const
{
    return engine::leadingNumber(text(position));
}

std::uint32_t Fields::whole(std::size_t position) const
{
    return engine::toUint32(amount(position));
}

std::int32_t Fields::signedWhole(std::size_t position) const
{
    return engine::toInt32(amount(position));
}

// Stays a double, so a large value is not forced into 32 bits.
double Fields::leadingWhole(std::size_t position) const
{
    const double value = engine::leadingInteger(text(position));
    return std::isfinite(value) ? value : 0;
}

std::vector<std::uint32_t> Fields::wholes(std::size_t first) const
{
    std::vector<std::uint32_t> values;
    for (std::size_t position = first; position < size(); ++position) {
        values.push_back(whole(position));
    }
    return values;
}

std::vector<std::int32_t> Fields::signedWholes() const
{
    // The conversion back to signed is modulo 2^32: 4294967295 becomes -1.
    const std::vector<std::uint32_t> values = wholes();
    return {values.begin(), values.end()};
}

Fields Fields::list(std::size_t position, std::string_view separator) const
{
    if (position >= size()) {
        throw engine::Error("A list is missing at position " + std::to_string(position));
    }
    return {_texts[position], separator};
}

// With tabs outside and commas inside, "1,2\t3,4" gives two rows, and amount(0) of the second is
// 3.
std::vector<Fields> Fields::rows(std::string_view separator) const
{
    std::vector<Fields> all;
    all.reserve(size());
    for (const std::string& row : _texts) {
        all.emplace_back(row, separator);
    }
    return all;
}

}
