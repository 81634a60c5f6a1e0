#pragma once

#include "engine/container/Service.hpp"

#include <string>

namespace reelhaven {

class GlobalVars;

/// Encrypts texts under the key and vector that the deployment shares with its server. The result is Base64.
class SymmetricalEncryptor final : public engine::Service {
public:
    explicit SymmetricalEncryptor(GlobalVars& globalVars)
        : _globalVars(globalVars)
    {
    }

    std::string encrypt(std::string_view text) const;

    /// Throws an Error for a text that `encrypt` cannot have made.
    std::string decrypt(std::string_view encrypted) const;

private:
    GlobalVars& _globalVars;
};

}
