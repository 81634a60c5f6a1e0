#pragma once

#include "infrastructure/OrvaneError.hpp"

namespace reelhaven {

/// A failure of the web layer: of the transport, the status, the content or its JSON, or the server's maintenance.
class HttpError final : public OrvaneError {
public:
    using OrvaneError::OrvaneError;

    std::string typeName() const override { return "com.orvane.infrastructure.http.core::HttpError"; }
};

inline engine::ErrorPtr makeHttpError(int code, std::string message, engine::ErrorPtr cause = nullptr,
                                      std::source_location origin = std::source_location::current())
{
    return std::make_shared<HttpError>(code, std::move(message), std::move(cause), origin);
}

}
