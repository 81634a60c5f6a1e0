#include "infrastructure/login/AuthenticationFallbackService.hpp"

#include "infrastructure/util/OrvaneJson.hpp"
#include "infrastructure/util/SymmetricalEncryptor.hpp"

namespace reelhaven {

engine::OptionalText
AuthenticationFallbackService::generateFallbackPayload(const std::optional<AuthenticationFallback>& fallback) const
{
    if (!fallback) {
        return std::nullopt;
    }
    return _encryptor.encrypt(_json.encode(engine::Json::object({
        {"externalId", fallback->externalId},
        {"displayName", fallback->displayName},
        {"emailAddress", fallback->emailAddress},
    })));
}

}
