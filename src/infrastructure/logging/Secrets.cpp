#include "infrastructure/logging/Secrets.hpp"

#include <algorithm>
#include <charconv>

namespace reelhaven {
namespace {

constexpr std::size_t ESCAPED_UNIT_LENGTH = 4;

/// The decoded name in quotes that starts at `start`, just after its opening quote, and the position after its closing
/// one. Nothing if the name is longer than `longest` characters, holds more than ASCII, or is not closed.
std::optional<std::pair<std::string, std::size_t>> nameAt(std::string_view text, std::size_t start, std::size_t longest)
{
    std::string name;
    for (std::size_t at = start; at < text.size() && name.size() <= longest;) {
        const char next = text[at++];
        if (next == '"') {
            return std::pair(std::move(name), at);
        }
        if (next != '\\') {
            name += next;
            continue;
        }
        if (at == text.size()) {
            return std::nullopt;
        }
        const char escaped = text[at++];
        if (escaped != 'u') {
            // The escapes of control characters decode to what no name of a secret holds.
            name += escaped == '"' || escaped == '\\' || escaped == '/' ? escaped : '\0';
            continue;
        }
        const std::string_view digits = text.substr(at, ESCAPED_UNIT_LENGTH);
        unsigned unit = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
        if (digits.size() < ESCAPED_UNIT_LENGTH || error != std::errc() || end != digits.data() + digits.size() ||
            unit > 0x7F) {
            return std::nullopt;
        }
        name += static_cast<char>(unit);
        at += ESCAPED_UNIT_LENGTH;
    }
    return std::nullopt;
}

/// Where the value that starts here ends. The text is broken, so that may be at its very end.
std::size_t endOfValue(std::string_view text, std::size_t position, bool quoted)
{
    const std::string_view closers = quoted ? "\"" : ",}";
    while (position < text.size() && closers.find(text[position]) == std::string_view::npos) {
        position += text[position] == '\\' ? 2 : 1;
    }
    return std::min(position, text.size());
}

}

std::string withJsonValuesMasked(std::string_view text, std::span<const std::string_view> names)
{
    const std::size_t longest = std::ranges::max(names, {}, &std::string_view::size).size();
    std::string masked;
    std::size_t copied = 0;

    // Every quote is tried as the start of a name, so that a stray quote in a broken text cannot hide one.
    for (std::size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"', quote + 1)) {
        const auto name = nameAt(text, quote + 1, longest);
        if (!name || std::ranges::find(names, name->first) == names.end()) {
            continue;
        }
        std::size_t start = std::min(text.find_first_not_of(": \t\r\n", name->second), text.size());
        const bool quoted = text.substr(start).starts_with('"');
        start += quoted ? 1 : 0;
        const std::size_t end = endOfValue(text, start, quoted);
        masked.append(text.substr(copied, start - copied)).append(end > start ? "***" : "");
        copied = end;
        quote = end;
    }
    return masked.append(text.substr(copied));
}

}
