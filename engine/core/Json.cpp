/*
 * Holds a JSON value as a type, a number and a body for text, items or members. Copies share the
 * body until one of them is changed: set() and push() go through ownBody(), which first makes sure
 * that nobody else holds it. Reading is lenient, as a missing key, an index out of range or a
 * value of another type leads to one shared undefined value, and only member() throws, for null
 * and undefined. Output is appended to a single string, so that nested values can stop at a common
 * limit.
 */
#include "engine/core/Json.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

// It lives until the program ends, so the lookups can return a reference even when they find
// nothing.
const Json& undefined()
{
    static const Json value;
    return value;
}

/// As much of a text as fills `bytes` bytes when written, and no more: each byte of it writes at least one. It ends
/// after a whole character, so the character that it ends in is written as in the whole text.
std::string_view startOf(std::string_view text, std::size_t bytes)
{
    if (bytes >= text.size()) {
        return text;
    }
    // Bytes of the form 10xxxxxx continue a character. In "aéb", a cut at 2 would fall inside the
    // é, so it moves to 3.
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
        ++bytes;
    }
    return text.substr(0, bytes);
}

void writeQuoted(std::string& out, std::string_view text)
{
    // The two strings match by position: a line feed is at index 4 in the first, and the letter n
    // at index 4 in the second.
    constexpr std::string_view ESCAPED = "\"\\\b\f\n\r\t";
    constexpr std::string_view ESCAPES = "\"\\bfnrt";
    constexpr std::string_view REPLACEMENT = "\uFFFD";
    // The text is copied in runs, and only a byte that needs an escape or does not read as UTF-8 is written on its
    // own: a long text costs what its bytes cost, with no conversion of the whole of it there and back.
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size();) {
        // A plain char may be signed, and bytes from 0x80 on would then compare as negative.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            if (const std::size_t length = utf8CharacterLength(text.substr(at)); length > 0) {
                at += length;
                continue;
            }
        } else if (byte >= ' ' && byte != '"' && byte != '\\') {
            ++at;
            continue;
        }
        // Everything from run up to here needs no change and is copied in one go. Afterwards run
        // starts behind the byte that is written on its own.
        out.append(text.substr(run, at - run));
        if (byte >= 0x80) {
            out += REPLACEMENT;
        } else if (const auto escape = ESCAPED.find(static_cast<char>(byte)); escape != std::string_view::npos) {
            out += {'\\', ESCAPES[escape]};
        } else {
            out += fmt::format("\\u{:04x}", static_cast<int>(byte));
        }
        run = ++at;
    }
    out.append(text.substr(run));
    out += '"';
}

}

struct Json::Body {
    /// Where the first member of the key is. A large object keeps an index of its keys, which it brings up to date as
    /// it is read: searched member by member, a reply with many members would take a time that grows with the square of
    /// their number to be read, or compared.
    std::optional<std::size_t> position(std::string_view key) const;

    std::string text;
    Array items;
    Members members;

private:
    static constexpr std::size_t INDEXED_SIZE = 16;

    // Lets the index be searched by a string_view without building a string for it.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    mutable std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _index;
    mutable std::size_t _indexed = 0;
};

std::optional<std::size_t> Json::Body::position(std::string_view key) const
{
    if (members.size() < INDEXED_SIZE) {
        const auto found = std::ranges::find(members, key, &Member::first);
        return found == members.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - members.begin()));
    }
    // Adds just the members that came since the last lookup. This relies on members being appended
    // and never moved or removed, so that a stored position stays right. Of a repeated key
    // try_emplace() keeps the first, as the search through a small object does.
    for (; _indexed < members.size(); ++_indexed) {
        _index.try_emplace(members[_indexed].first, _indexed);
    }
    const auto found = _index.find(key);
    return found == _index.end() ? std::nullopt : std::optional(found->second);
}

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::~Json() = default;

// The source becomes undefined, since a text, array or object without its body would be read
// through a null pointer.
Json::Json(Json&& other) noexcept
    : _type(std::exchange(other._type, Type::Undefined))
    , _number(other._number)
    , _body(std::move(other._body))
{
}

// The parameter is already a value of its own, so assigning a part of a value to the value itself
// works: the part is copied before the old body goes.
Json& Json::operator=(Json other) noexcept
{
    std::swap(_type, other._type);
    std::swap(_number, other._number);
    std::swap(_body, other._body);
    return *this;
}

Json::Json(Type type, double number)
    : _type(type)
    , _number(number)
{
}

Json::Json(std::nullptr_t)
    : _type(Type::Null)
{
}

Json::Json(const char* text)
    : Json(std::string(text))
{
}

Json::Json(std::string text)
{
    ownBody(Type::Text).text = std::move(text);
}

Json::Json(std::string_view text)
    : Json(std::string(text))
{
}

Json::Json(const OptionalText& text)
    : Json(text ? Json(*text) : Json(nullptr))
{
}

Json::Json(Array items)
{
    ownBody(Type::Array).items = std::move(items);
}

Json Json::array(std::initializer_list<Json> items)
{
    return Array(items);
}

Json Json::object(std::initializer_list<Member> members)
{
    Json value;
    value.ownBody(Type::Object).members = members;
    return value;
}

std::string Json::dump() const
{
    std::string out;
    write(out, std::string::npos);
    return out;
}

// For the text hello and 3 bytes, write() yields "hel" in quotes, and the cut leaves the opening
// quote and he.
std::string Json::dumpStart(std::size_t bytes) const
{
    std::string out;
    write(out, bytes);
    // What comes after a text's start, such as its closing quote, is no part of the whole value's text.
    if (out.size() > bytes) {
        out.resize(bytes);
    }
    return out;
}

bool Json::truthy() const
{
    if (isText()) {
        return !_body->text.empty();
    }
    // Follows JavaScript: arrays and objects count as true even when empty, while null, undefined,
    // zero and NaN count as false.
    return isArray() || isObject() || (!isNone() && _number != 0 && !std::isnan(_number));
}

double Json::number() const
{
    if (!isDefined()) {
        return NOT_A_NUMBER;
    }
    return _body ? textToNumber(text()) : _number;
}

std::string Json::text() const
{
    switch (_type) {
    case Type::Undefined:
        return "undefined";
    case Type::Number:
        return numberToText(_number);
    case Type::Text:
        return _body->text;
    case Type::Array: {
        std::vector<std::string> texts;
        for (const Json& item : items()) {
            // Null and undefined items leave an empty place, as in JavaScript: 1, null, 2 gives
            // "1,,2".
            texts.push_back(item.textOr(""));
        }
        return join(texts, ",");
    }
    case Type::Object:
        return "[object Object]";
    default:
        return dump();
    }
}

OptionalText Json::optionalText() const
{
    return isNone() ? std::nullopt : OptionalText(text());
}

std::string Json::textOr(std::string_view fallback) const
{
    return isNone() ? std::string(fallback) : text();
}

const Json& Json::operator[](std::string_view key) const
{
    const auto found = isObject() ? _body->position(key) : std::nullopt;
    return found ? _body->members[*found].second : undefined();
}

const Json& Json::operator[](std::size_t index) const
{
    return index < items().size() ? items()[index] : undefined();
}

const Json& Json::member(std::string_view key) const
{
    if (isNone()) {
        throw Error(fmt::format("Cannot read \"{}\" of {}", key, text()));
    }
    return (*this)[key];
}

const Json::Array& Json::items() const
{
    static const Array none;
    return isArray() ? _body->items : none;
}

const Json::Members& Json::members() const
{
    static const Members none;
    return isObject() ? _body->members : none;
}

// A known key keeps its place in the order and gets the new value. A value that is no object
// becomes an empty one first and loses what it held. As the new value is passed by value, an
// object can even be set as a member of itself: the member keeps the old state.
Json& Json::set(std::string_view key, Json value)
{
    Body& own = ownBody(Type::Object);
    if (const auto found = own.position(key)) {
        own.members[*found].second = std::move(value);
    } else {
        own.members.emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::push(Json item)
{
    ownBody(Type::Array).items.push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const
{
    if (_type != other._type) {
        return false;
    }
    // The order of members does not matter. Equal sizes are checked first, since the search goes
    // only from this object's keys to the other's.
    if (isObject()) {
        return members().size() == other.members().size() &&
               std::ranges::all_of(members(), [&](const Member& own) { return own.second == other[own.first]; });
    }
    // Values of the same type either both have a body or both have none. NaN differs from itself,
    // as usual for numbers.
    return _body ? _body->text == other._body->text && items() == other.items() : isNone() || _number == other._number;
}

// A change of type starts with an empty body. A shared one is copied, but only at this level: the
// values inside still share theirs until they are changed in turn. A body with a single holder is
// used as it is, so building a large array by push() does not copy it each time.
Json::Body& Json::ownBody(Type type)
{
    if (std::exchange(_type, type) != type) {
        _body = std::make_shared<Body>();
    } else if (_body.use_count() > 1) {
        _body = std::make_shared<Body>(*_body);
    }
    return *_body;
}

void Json::write(std::string& out, std::size_t limit) const
{
    // The limit counts the whole output, not this value's share. It is tested between the parts,
    // so the output may end up somewhat longer, which dumpStart() cuts off.
    if (out.size() >= limit) {
        return;
    }
    const char* separator = "";
    switch (_type) {
    case Type::Undefined:
    case Type::Null:
        out += "null";
        break;
    case Type::Boolean:
        out += truthy() ? "true" : "false";
        break;
    case Type::Number:
        // JSON has no way to write NaN or infinity.
        out += std::isfinite(_number) ? numberToText(_number) : "null";
        break;
    case Type::Text:
        writeQuoted(out, startOf(_body->text, limit - out.size()));
        break;
    case Type::Array:
        out += '[';
        for (const Json& item : items()) {
            if (out.size() >= limit) {
                return;
            }
            // The first pass writes the empty separator and leaves a comma for those that follow.
            out += std::exchange(separator, ",");
            item.write(out, limit);
        }
        out += ']';
        break;
    case Type::Object:
        out += '{';
        for (const auto& [key, value] : members()) {
            if (out.size() >= limit) {
                return;
            }
            // An undefined member is left out, whereas an undefined item in an array is written as
            // null so that the items after it keep their index.
            if (value.isDefined()) {
                out += std::exchange(separator, ",");
                // The check above left room for at least one byte and the comma takes no more than
                // that, so the unsigned difference cannot wrap below zero.
                writeQuoted(out, startOf(key, limit - out.size()));
                out += ':';
                value.write(out, limit);
            }
        }
        out += '}';
        break;
    }
}

}
