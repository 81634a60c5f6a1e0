/*
 * Decodes UTF-8 through utf8proc, with a shortcut for ASCII, and builds conversion, UTF-16
 * counting and case mapping on that. In those, a byte that begins no valid character is stepped
 * over alone and read as U+FFFD, so damaged text cannot stall a loop. Searching, splitting,
 * joining, replacing and percent escapes work on plain bytes without decoding. The strings
 * returned own their bytes; trimmed returns a view into its argument, which must outlive it.
 */
#include "engine/core/Text.hpp"

#include <fmt/core.h>
#include <utf8proc.h>

#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text)
{
    // Most texts are plain ASCII, whose every byte is a character of its own.
    if (const auto first = static_cast<unsigned char>(text.front()); first < 0x80) {
        text.remove_prefix(1);
        return first;
    }
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // A failed read gives no positive length. Dropping one byte then keeps the callers' loops
    // moving: the byte FF followed by "ab" gives U+FFFD, a, b.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : REPLACEMENT;
}

// Characters above U+FFFF take a surrogate pair, so U+00E9 is 1 unit and U+1F600 is 2.
std::size_t utf16Units(char32_t codePoint)
{
    return codePoint > 0xFFFF ? 2 : 1;
}

void appendUtf8(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const auto value = static_cast<utf8proc_int32_t>(codePoint);
    std::array<utf8proc_uint8_t, 4> bytes{};
    // Surrogates and numbers above U+10FFFF have no UTF-8 form, so U+FFFD is written for them.
    // Four bytes hold the longest form.
    const auto length = utf8proc_encode_char(
        utf8proc_codepoint_valid(value) ? value : static_cast<utf8proc_int32_t>(REPLACEMENT), bytes.data());
    text.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
}

// Here run is the first byte not yet written. Lowering "aBc" appends "a" and then "b" when it
// meets B, sets run to 2, and the last append adds "c".
std::string mapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    // Most letters of most texts map to themselves (digits, signs, emoji, ideographs), so the bytes between two that
    // change are copied as one run, and a name of a million emoji is not taken apart and put together again.
    std::string mapped;
    mapped.reserve(text.size());
    std::size_t run = 0;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t start = next;
        utf8proc_int32_t codePoint = static_cast<unsigned char>(text[next]);
        utf8proc_ssize_t length = 1;
        if (codePoint >= 0x80) {
            length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + next),
                                      static_cast<utf8proc_ssize_t>(text.size() - next), &codePoint);
        }
        // A byte that begins no character is written as the replacement character, as a letter that changes is.
        next += length > 0 ? static_cast<std::size_t>(length) : 1;
        const utf8proc_int32_t changed = length > 0 ? map(codePoint) : static_cast<utf8proc_int32_t>(REPLACEMENT);
        if (length > 0 && changed == codePoint) {
            continue;
        }
        mapped.append(text.substr(run, start - run));
        appendUtf8(mapped, static_cast<char32_t>(changed));
        run = next;
    }
    mapped.append(text.substr(run));
    return mapped;
}

bool isUnreserved(char c)
{
    // Plain ranges, unlike isalnum, depend on no locale and take negative chars.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}

std::u32string toCodePoints(std::string_view text)
{
    std::u32string codePoints;
    // A character takes at least one byte, so this is always enough.
    codePoints.reserve(text.size());
    while (!text.empty()) {
        codePoints += takeCodePoint(text);
    }
    return codePoints;
}

std::string toUtf8(std::u32string_view codePoints)
{
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        appendUtf8(text, codePoint);
    }
    return text;
}

std::size_t utf8CharacterLength(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    if (static_cast<unsigned char>(text.front()) < 0x80) {
        return 1;
    }
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // Damage gives 0 here and not 1, so a caller that steps by this length must handle 0 or it
    // stands still.
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    while (!text.empty()) {
        units += utf16Units(takeCodePoint(text));
    }
    return units;
}

std::string utf16Prefix(std::string_view text, std::size_t units)
{
    std::string_view rest = text;
    for (std::size_t used = 0; !rest.empty();) {
        // Where the next character begins, so one that goes over the limit is left out whole. With
        // 2 units and the text a, U+1F600, b, the count goes from 1 to 3 and "a" is returned.
        const std::size_t end = text.size() - rest.size();
        used += utf16Units(takeCodePoint(rest));
        if (used > units) {
            return std::string(text.substr(0, end));
        }
    }
    return std::string(text);
}

std::string toUpperCase(std::string_view text)
{
    // One character maps to one character, so a sharp s never becomes "SS".
    return mapCodePoints(text, utf8proc_toupper);
}

std::string toLowerCase(std::string_view text)
{
    return mapCodePoints(text, utf8proc_tolower);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Damaged bytes all become U+FFFD in the lowered copies, so two texts that differ only in such
    // bytes compare equal.
    return toLowerCase(a) == toLowerCase(b);
}

bool contains(std::string_view text, std::string_view part)
{
    // An empty part is found in every text.
    return text.find(part) != std::string_view::npos;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        // Nothing but white space, or nothing at all: an empty view at the text's end.
        return text.substr(text.size());
    }
    // The second search cannot fail once the first has found something. In " a b " they give 1 and
    // 3, so 3 bytes are kept.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it is ruled out first and the text stays
    // one piece. "a,,b" gives "a", "" and "b".
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses and not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement)
{
    std::string result(text);
    // An empty part is found at 0, which puts the replacement in front; replaceAll leaves the text
    // alone in that case.
    if (const auto position = text.find(part); position != std::string_view::npos) {
        result.replace(position, part.size(), replacement);
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement)
{
    // An empty part would match at 0 without ever shortening the text.
    if (part.empty()) {
        return std::string(text);
    }
    // Written in one pass into one text, so a long text with many parts is not cut into as many pieces first.
    std::string result;
    result.reserve(text.size());
    for (std::size_t end = 0; (end = text.find(part)) != std::string_view::npos;) {
        result.append(text.substr(0, end));
        result.append(replacement);
        // The search goes on behind the part and never reads the replacement, so replacing "a"
        // with "aa" in "aba" ends, with "aabaa".
        text.remove_prefix(end + part.size());
    }
    result.append(text);
    return result;
}

std::string percentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // Each byte is escaped by itself, so U+00E9 becomes %C3%A9. The cast keeps bytes from
            // 0x80 up from being formatted as negative numbers.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text)
{
    // What lies between two escapes is copied as one run, so a long text costs what its escapes cost.
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t percent = 0; (percent = text.find('%')) != std::string_view::npos;) {
        decoded.append(text.substr(0, percent));
        unsigned char byte = 0;
        const char* digits = text.data() + percent + 1;
        // Both digits must lie inside the text, and from_chars must have read both: in "%4G" it
        // stops after the 4.
        if (percent + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            // The decoded byte is not looked at again, so "%2541" gives "%41" and not "A".
            text.remove_prefix(percent + 3);
        } else {
            decoded += '%';
            // Only the sign is passed, as an escape may begin right behind it: "%%41" gives "%A".
            text.remove_prefix(percent + 1);
        }
    }
    decoded.append(text);
    return decoded;
}

}
