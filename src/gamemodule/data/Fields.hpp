#pragma once

#include "engine/core/Text.hpp"

#include <cstdint>

namespace reelhaven {

/// The separated fields of a text from a table, and the ways in which they are read. A position past the end is no
/// error, except where a list is expected.
class Fields {
public:
    explicit Fields(std::vector<std::string> texts);
    Fields(std::string_view text, std::string_view separator);

    std::size_t size() const { return _texts.size(); }
    const std::vector<std::string>& texts() const { return _texts; }

    engine::OptionalText optionalText(std::size_t position) const;
    std::string text(std::size_t position) const { return optionalText(position).value_or(""); }

    /// NaN where there is no number, except that an empty field is 0.
    double amount(std::size_t position) const;
    double leadingAmount(std::size_t position) const;

    /// 0 where there is no number.
    std::uint32_t whole(std::size_t position) const;
    std::int32_t signedWhole(std::size_t position) const;
    double leadingWhole(std::size_t position) const;

    /// Every field from this position on.
    std::vector<std::uint32_t> wholes(std::size_t first = 0) const;
    std::vector<std::int32_t> signedWholes() const;

    /// The field split in its turn. Throws an Error if it is absent.
    Fields list(std::size_t position, std::string_view separator) const;

    /// Every field split in its turn.
    std::vector<Fields> rows(std::string_view separator) const;

private:
    std::vector<std::string> _texts;
};

}
