/*
 * Turns text into AES ciphertext written as Base64 and back, with the key and vector read from the
 * deployment settings on every call.
 */
#include "infrastructure/util/SymmetricalEncryptor.hpp"

#include "engine/core/Crypto.hpp"
#include "infrastructure/model/GlobalVars.hpp"

namespace reelhaven {

std::string SymmetricalEncryptor::encrypt(std::string_view text) const
{
    const GlobalVars::Deployment& settings = _globalVars.deployment();
    return engine::base64Encode(engine::aesEncrypt(text, settings.encryptorKey, settings.encryptorVector));
}

std::string SymmetricalEncryptor::decrypt(std::string_view encrypted) const
{
    const GlobalVars::Deployment& settings = _globalVars.deployment();
    // Undoes encrypt in reverse order: Base64 first, then AES.
    return engine::aesDecrypt(engine::base64Decode(encrypted), settings.encryptorKey, settings.encryptorVector);
}

}
