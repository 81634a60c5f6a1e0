#pragma once

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

namespace reelhaven {

/// One value in the Action Message Format, version 3, with everything that it holds. Its texts point into the bytes
/// that it was read from.
class AmfDocument {
public:
    /// An array or an object. The same one may be met in several places, also inside itself.
    enum class Reference : std::size_t {};

    using Value = std::variant<std::monostate, bool, double, std::string_view, Reference>;

    /// The deepest nesting that is read. Keys of an animation lie one inside the other, so it is generous.
    static constexpr std::size_t MAX_DEPTH = 50'000;

    /// Throws an Error if the bytes are cut short, refer to what is not there, nest too deeply or use a type that
    /// animation files have no need of.
    explicit AmfDocument(std::string_view bytes);

    const Value& root() const { return _root; }

    /// Empty for a value that is no array.
    const std::vector<Value>& elements(const Value& array) const;

    /// None for a value that is no object or lacks the member.
    Value member(const Value& object, std::string_view name) const;

private:
    class Reader;

    struct Member {
        std::string_view name;
        Value value;
    };

    struct Composite {
        std::vector<Member> members;
        std::vector<Value> elements;
    };

    const Composite& compositeOf(const Value& value) const;

    std::vector<Composite> _composites;
    Value _root;
};

}
