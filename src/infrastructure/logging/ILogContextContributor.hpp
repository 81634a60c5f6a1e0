#pragma once

#include "infrastructure/logging/LogContextBuilder.hpp"

namespace reelhaven {

/// A service that adds its key facts to every entry of the server's error log. It is registered under this interface.
class ILogContextContributor {
public:
    virtual ~ILogContextContributor() = default;

    virtual void contribute(LogContextBuilder& builder) const = 0;
};

}
