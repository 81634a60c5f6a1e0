#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Bytes that are not valid UTF-8 count as U+FFFD, one for one.
namespace engine {

/// A text that may be missing. None is not the empty text.
using OptionalText = std::optional<std::string>;

std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);

/// How many bytes the character at the front of the text takes, or 0 when they are no UTF-8 (or the text is empty).
std::size_t utf8CharacterLength(std::string_view text);

/// The length in 16-bit units, which is how the server counts.
std::size_t utf16Length(std::string_view text);

/// The longest start of the text of at most this many 16-bit units. It never ends in the middle of a character.
std::string utf16Prefix(std::string_view text, std::size_t units);

std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool contains(std::string_view text, std::string_view part);

/// Without the ASCII white space at both ends.
std::string_view trimmed(std::string_view text);

/// Every piece between the separators, empty ones too; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);

/// Writes every byte but letters, digits and "-._~" as %XX.
std::string percentEncode(std::string_view text);

/// Reads %XX back. A malformed escape and "+" stay as they are.
std::string percentDecode(std::string_view text);

}
