#pragma once

#include "engine/core/Text.hpp"

#include <initializer_list>

namespace engine {

/// The fields of a query string or of a form-encoded body, in order. A name may occur more than once.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    Form() = default;
    Form(std::initializer_list<Field> fields);

    static Form decode(std::string_view encoded);
    std::string encode() const;

    const std::vector<Field>& fields() const { return _fields; }

    /// The first value under the name.
    OptionalText get(std::string_view name) const;

    /// Appends a field. A value that is none is left out.
    Form& add(std::string name, const OptionalText& value);

    /// Replaces every field of that name.
    Form& set(std::string name, const OptionalText& value);

private:
    std::vector<Field> _fields;
};

}
