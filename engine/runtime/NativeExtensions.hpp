#pragma once

#include "engine/core/Json.hpp"

#include <string_view>

namespace engine {

/// Base of the interface of one native extension or vendor SDK.
class Extension {
public:
    virtual ~Extension() = default;
};

/// An extension that offers synchronous functions by name.
class ExtensionContext : public Extension {
public:
    virtual Json call(std::string_view function, const Json::Array& arguments) = 0;
};

/// The extensions that this device has. They outlive the application.
class NativeExtensions {
public:
    virtual ~NativeExtensions() = default;

    /// Null if the device has no extension of that id.
    virtual Extension* find(std::string_view id) = 0;

    ExtensionContext* findContext(std::string_view id) { return dynamic_cast<ExtensionContext*>(find(id)); }

    /// An SDK with an interface of its own, which names its id in `ID`. Null if the device lacks it.
    template <typename Sdk>
    Sdk* findSdk()
    {
        return dynamic_cast<Sdk*>(find(Sdk::ID));
    }
};

}
