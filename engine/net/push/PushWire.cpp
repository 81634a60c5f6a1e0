#include "engine/net/push/PushWire.hpp"

#include "engine/core/Numbers.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The form of a line with this tag: how many fields it has, the tag being the first, and which of them are whole
/// numbers. The last field of an open form is free text, which may hold commas of its own.
struct LineForm {
    std::string_view tag;
    std::size_t fields;
    bool open = false;
    std::array<std::size_t, 3> numbers{};
};

constexpr LineForm LINE_FORMS[]{
    {.tag = "CONOK", .fields = 5, .numbers = {2, 3}},
    {.tag = "CONERR", .fields = 3, .open = true, .numbers = {1}},
    {.tag = "END", .fields = 3, .open = true, .numbers = {1}},
    {.tag = "ERROR", .fields = 3, .open = true, .numbers = {1}},
    {.tag = "LOOP", .fields = 2, .numbers = {1}},
    {.tag = "PROBE", .fields = 1},
    {.tag = "U", .fields = 4, .open = true, .numbers = {1, 2}},
    {.tag = "SUBOK", .fields = 4, .numbers = {1, 2, 3}},
    {.tag = "UNSUB", .fields = 2, .numbers = {1}},
    {.tag = "EOS", .fields = 3, .numbers = {1, 2}},
    {.tag = "OV", .fields = 4, .numbers = {1, 2, 3}},
    {.tag = "REQOK", .fields = 2, .numbers = {1}},
    {.tag = "REQERR", .fields = 4, .open = true, .numbers = {1, 2}},
    {.tag = "NOOP", .fields = 1, .open = true},
    {.tag = "SYNC", .fields = 2, .numbers = {1}},
    {.tag = "SERVNAME", .fields = 2, .open = true},
    {.tag = "CLIENTIP", .fields = 2},
    {.tag = "CONS", .fields = 2},
    {.tag = "CONF", .fields = 4, .numbers = {1}},
    {.tag = "CS", .fields = 3, .numbers = {1, 2}},
    {.tag = "PROG", .fields = 2, .numbers = {1}},
};

/// Digits without a leading zero, small enough for an int.
bool isWholeNumber(std::string_view text)
{
    constexpr std::size_t MAX_DIGITS = 9;
    return !text.empty() && text.size() <= MAX_DIGITS && (text == "0" || !text.starts_with('0')) &&
           std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// A tag of a kind of line that this client does not know, and that is passed over. A server may send such lines, so
/// they cannot be taken as damage, or each would cost fresh subscriptions and fetches. But damage also makes tags that
/// no line has, and those may hide an update: a lost line break joins a tag-only line to the next one ("PROBEU,..."),
/// which makes a tag that begins with a known one, and a damaged byte often falls outside the capital letters that
/// every tag is written in. Only what neither can have made is passed over.
bool isUnknownTag(std::string_view tag)
{
    return !tag.empty() && std::ranges::all_of(tag, [](char letter) { return letter >= 'A' && letter <= 'Z'; }) &&
           std::ranges::none_of(LINE_FORMS, [tag](const LineForm& form) { return tag.starts_with(form.tag); });
}

}

PushLine::PushLine(std::string text, bool endsWell, bool cut)
    : _text(std::move(text))
    , _endsWell(endsWell)
    , _cut(cut)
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
    const std::string_view text = field(position);
    return isWholeNumber(text) ? clampToInt(textToNumber(text), 0) : 0;
}

std::optional<std::string_view> PushLine::fault() const
{
    if (_cut) {
        return "A line of the stream is too long";
    }
    // The sender encodes every CR and LF of a value, so one inside a line, or a line without its CR, is damage.
    if (!_endsWell || _text.find('\r') != std::string::npos) {
        return "A line of the stream has lost part of its line break";
    }
    const auto form = std::ranges::find(LINE_FORMS, tag(), &LineForm::tag);
    if (form == std::end(LINE_FORMS)) {
        if (isUnknownTag(tag())) {
            return std::nullopt;
        }
        return "A line of the stream has a tag that is not well formed";
    }
    // Counted from comma to comma, so a long value costs a search for the next comma rather than a look at each byte.
    std::size_t fields = 1;
    for (std::size_t comma = 0; (comma = _text.find(',', comma)) != std::string::npos; ++comma) {
        ++fields;
    }
    if (form->open ? fields < form->fields : fields != form->fields) {
        return "A line of the stream has the wrong number of fields for its tag";
    }
    for (const std::size_t position : form->numbers) {
        if (position != 0 && !isWholeNumber(field(position))) {
            return "A line of the stream has a number that is not well formed";
        }
    }
    return std::nullopt;
}

std::vector<PushLine> PushLineReader::read(std::string_view bytes)
{
    std::vector<PushLine> lines;
    while (true) {
        const auto end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // The CR that ends a line is no part of it.
        if (!_overflowed && _line.size() + piece.size() > MAX_LINE_BYTES + 1) {
            // Its beginning still tells what the line was, so that what it held can be asked for again.
            _overflowed = true;
            _line.resize(std::min(_line.size(), KEPT_OF_A_LONG_LINE));
            _line += piece.substr(0, KEPT_OF_A_LONG_LINE - _line.size());
        } else if (!_overflowed) {
            _line += piece;
        }
        if (end == std::string_view::npos) {
            return lines;
        }
        const bool endsWell = _overflowed || _line.ends_with('\r');
        if (endsWell && !_overflowed) {
            _line.pop_back();
        }
        lines.emplace_back(std::move(_line), endsWell, _overflowed);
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
