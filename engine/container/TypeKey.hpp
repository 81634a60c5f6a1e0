#pragma once

#include <string>

namespace engine {

/// Tells types apart. Unlike `typeid`, it also works for a type that is only declared.
class TypeKey {
public:
    template <typename T>
    static TypeKey of()
    {
        static constexpr const char* SIGNATURE = __PRETTY_FUNCTION__;
        return TypeKey(&SIGNATURE);
    }

    std::string name() const;
    auto operator<=>(const TypeKey&) const = default;

private:
    explicit TypeKey(const char* const* signature)
        : _signature(signature)
    {
    }

    const char* const* _signature;
};

}
