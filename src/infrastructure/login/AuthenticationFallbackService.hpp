#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

class OrvaneJson;
class SymmetricalEncryptor;

/// An identity for the server to fall back on when the social network cannot supply one.
struct AuthenticationFallback {
    std::string externalId;
    std::string displayName;
    std::string emailAddress;
};

/// Encrypts a fallback identity for the social log-in request.
class AuthenticationFallbackService final : public engine::Service {
public:
    AuthenticationFallbackService(SymmetricalEncryptor& encryptor, OrvaneJson& json)
        : _encryptor(encryptor)
        , _json(json)
    {
    }

    engine::OptionalText generateFallbackPayload(const std::optional<AuthenticationFallback>& fallback) const;

private:
    SymmetricalEncryptor& _encryptor;
    OrvaneJson& _json;
};

}
