#include "engine/net/push/PushWire.hpp"

#include "engine/core/Numbers.hpp"

namespace engine {

PushLine::PushLine(std::string text)
    : _text(std::move(text))
{
}

std::string_view PushLine::field(std::size_t position) const
{
    const std::string_view tail = rest(position);
    return tail.substr(0, tail.find(','));
}

std::string_view PushLine::rest(std::size_t position) const
{
    std::string_view tail = _text;
    for (std::size_t skipped = 0; skipped < position; ++skipped) {
        const auto comma = tail.find(',');
        if (comma == std::string_view::npos) {
            return {};
        }
        tail.remove_prefix(comma + 1);
    }
    return tail;
}

int PushLine::number(std::size_t position) const
{
    return clampToInt(textToNumber(field(position)), 0);
}

std::vector<std::optional<PushLine>> PushLineReader::read(std::string_view bytes)
{
    std::vector<std::optional<PushLine>> lines;
    while (true) {
        const auto end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        _overflowed = _overflowed || _line.size() + piece.size() > MAX_LINE_BYTES;
        if (!_overflowed) {
            _line += piece;
        }
        if (end == std::string_view::npos) {
            return lines;
        }
        if (_line.ends_with('\r')) {
            _line.pop_back();
        }
        lines.push_back(_overflowed ? std::nullopt : std::optional<PushLine>(std::move(_line)));
        _line.clear();
        _overflowed = false;
        bytes.remove_prefix(end + 1);
    }
}

std::optional<std::vector<OptionalText>> applyPushValues(std::string_view encoded, std::vector<OptionalText> previous,
                                                         std::vector<bool>* given)
{
    std::vector<bool> set(previous.size());
    std::size_t position = 0;
    for (const std::string& value : split(encoded, "|")) {
        if (position >= previous.size()) {
            return std::nullopt;
        }
        if (value.starts_with('^')) {
            const auto unchanged = checkedIndex(textToNumber(value.substr(1)), previous.size() + 1);
            if (unchanged.value_or(0) == 0) {
                return std::nullopt;
            }
            position += *unchanged;
            continue;
        }
        set[position] = !value.empty();
        if (value == "#") {
            previous[position] = std::nullopt;
        } else if (value == "$") {
            previous[position] = "";
        } else if (!value.empty()) {
            previous[position] = percentDecode(value);
        }
        ++position;
    }
    if (position != previous.size()) {
        return std::nullopt;
    }
    if (given) {
        *given = std::move(set);
    }
    return previous;
}

}
