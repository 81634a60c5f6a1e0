/*
 * Turns form-encoded text into an ordered list of fields and back, escaping names and values one
 * field at a time.
 */
#include "engine/net/Form.hpp"

#include <algorithm>

namespace engine {

Form::Form(std::initializer_list<Field> fields)
    : _fields(fields)
{
}

Form Form::decode(std::string_view encoded)
{
    Form form;
    // Pluses become spaces before the percent-decoding, so that an escaped plus, %2B, stays a
    // plus.
    for (const std::string& field : split(replaceAll(encoded, "+", " "), "&")) {
        if (!field.empty()) {
            const auto equals = field.find('=');
            // Only the first equals sign splits: "a=b=c" gives "a" and "b=c". Without one, the
            // whole field is the name.
            const std::string value = equals == std::string::npos ? "" : field.substr(equals + 1);
            form.add(percentDecode(field.substr(0, equals)), percentDecode(value));
        }
    }
    return form;
}

std::string Form::encode() const
{
    std::vector<std::string> encoded;
    encoded.reserve(_fields.size());
    for (const auto& [name, value] : _fields) {
        encoded.push_back(percentEncode(name) + "=" + percentEncode(value));
    }
    return join(encoded, "&");
}

OptionalText Form::get(std::string_view name) const
{
    const auto found = std::ranges::find(_fields, name, &Field::first);
    return found == _fields.end() ? std::nullopt : OptionalText(found->second);
}

Form& Form::add(std::string name, const OptionalText& value)
{
    if (value) {
        _fields.emplace_back(std::move(name), *value);
    }
    return *this;
}

Form& Form::set(std::string name, const OptionalText& value)
{
    // The new field goes to the end, and a value that is none just removes the name.
    std::erase_if(_fields, [&](const Field& field) { return field.first == name; });
    return add(std::move(name), value);
}

}
