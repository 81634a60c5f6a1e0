#pragma once

#include <map>
#include <string>
#include <variant>

namespace bake {

/// What an expression yields. A text that spells a number serves as that number.
class Value {
public:
    Value(double number);
    Value(std::string text);

    double number() const;
    std::string text() const;
    bool isTrue() const;
    bool operator==(const Value& other) const;

private:
    std::variant<double, std::string> _content;
};

/// The variables of one tag, in front of those of the tags around it.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> variables;

    const std::string& get(std::string_view name) const;
};

Value evaluate(std::string_view expression, const Scope& scope);

/// Replaces each `{expression}` in the text by its value.
std::string interpolate(std::string_view text, const Scope& scope);

}
