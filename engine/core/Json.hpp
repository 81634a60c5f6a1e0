#pragma once

#include "engine/core/Text.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A JSON value, cheap to copy. Reading never fails: a missing member is undefined, and values convert as they do in
/// ECMAScript, which is what the wire assumes. Members keep their order.
class Json {
public:
    enum class Type { Undefined, Null, Boolean, Number, Text, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(const OptionalText& text);
    Json(Array items);

    template <typename Number>
        requires std::is_arithmetic_v<Number>
    Json(Number value)
        : Json(std::is_same_v<Number, bool> ? Type::Boolean : Type::Number, static_cast<double>(value))
    {
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json array(std::initializer_list<Json> items = {});
    static Json object(std::initializer_list<Member> members = {});

    /// Throws an Error, which never quotes the text, if it is not JSON or is nested absurdly deep.
    static Json parse(std::string_view text);

    /// Compact JSON. Undefined members are left out; numbers that are not finite are written as null.
    std::string dump() const;
    /// The start of dump(), at least `bytes` long where dump() is longer, which may end inside a character or an
    /// escape. It costs what that start costs, however long the texts in the value are.
    std::string dumpStart(std::size_t bytes) const;

    Type type() const { return _type; }
    bool isDefined() const { return _type != Type::Undefined; }

    /// True for null and for undefined.
    bool isNone() const { return _type <= Type::Null; }
    bool isBoolean() const { return _type == Type::Boolean; }
    bool isNumber() const { return _type == Type::Number; }
    bool isText() const { return _type == Type::Text; }
    bool isArray() const { return _type == Type::Array; }
    bool isObject() const { return _type == Type::Object; }

    /// False for none, false, 0, NaN and the empty text.
    bool truthy() const;

    /// NaN for undefined, 0 for null, and a text's number.
    double number() const;

    /// "undefined" and "null" for those, and an array's items joined by commas.
    std::string text() const;

    /// None for null and undefined, otherwise `text`.
    OptionalText optionalText() const;
    std::string textOr(std::string_view fallback) const;

    bool has(std::string_view key) const { return (*this)[key].isDefined(); }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Like the subscript, for readers that must fail on a missing parent: throws an Error if this value is none.
    const Json& member(std::string_view key) const;

    /// Empty unless this is an array, or an object.
    const Array& items() const;
    const Members& members() const;

    /// These turn the value into an object, or an array, if it is not one.
    Json& set(std::string_view key, Json value);
    Json& push(Json item);

    bool operator==(const Json& other) const;

private:
    struct Body;

    Json(Type type, double number);
    Body& ownBody(Type type);
    /// Writes until `out` holds `limit` bytes, and then stops.
    void write(std::string& out, std::size_t limit) const;

    Type _type = Type::Undefined;
    double _number = 0;
    std::shared_ptr<Body> _body;
};

}
