/*
 * Makes random tokens, lookup digests and password hashes with OpenSSL, and converts bytes to and
 * from hexadecimal. A digest has no salt, so equal secrets give equal digests and can be searched
 * for. A password hash carries its own salt and has to be computed again to be compared.
 */
#include "sandbox/server/players/Secrets.hpp"

#include "engine/core/Error.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>

namespace sandbox {
namespace {

// Gives 32 hexadecimal digits.
constexpr int TOKEN_BYTES = 16;

/// Far too few for a real server, but every test logs in, and these accounts guard play money on one machine.
constexpr int PASSWORD_ROUNDS = 2000;

unsigned char* bytesOf(std::string& text)
{
    // OpenSSL writes straight into the text, so it must already have its full length.
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

void check(int result)
{
    // RAND_bytes can also fail with -1, so anything but 1 counts as a failure. Throwing keeps a
    // buffer of zeros from passing as a key or hash.
    if (result != 1) {
        throw engine::Error("The cryptography library failed");
    }
}

std::string hashWithSalt(std::string_view password, std::string_view salt)
{
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                            static_cast<int>(salt.size()), PASSWORD_ROUNDS, EVP_sha256(), SHA256_DIGEST_LENGTH,
                            bytesOf(hash)));
    // The salt is stored in front of the colon, where matchesPassword reads it back.
    return std::string(salt) + ":" + toHex(hash);
}

}

std::string randomToken()
{
    std::string bytes(TOKEN_BYTES, '\0');
    check(RAND_bytes(bytesOf(bytes), TOKEN_BYTES));
    return toHex(bytes);
}

std::string digestOf(std::string_view secret)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    check(EVP_Digest(secret.data(), secret.size(), bytesOf(digest), nullptr, EVP_sha256(), nullptr));
    return toHex(digest);
}

std::string hashPassword(std::string_view password)
{
    // The token's hexadecimal text itself serves as the salt and is not decoded on either side.
    return hashWithSalt(password, randomToken());
}

bool matchesPassword(std::string_view hash, std::string_view password)
{
    // An empty hash matches no password, since the computed text has at least a colon and the
    // digits.
    return hashWithSalt(password, hash.substr(0, hash.find(':'))) == hash;
}

std::string toHex(std::string_view bytes)
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        // A plain char may be negative, which would give a wrong index into the digits.
        const auto value = static_cast<unsigned char>(byte);
        hex += DIGITS[value / DIGITS.size()];
        hex += DIGITS[value % DIGITS.size()];
    }
    return hex;
}

std::string fromHex(std::string_view hex)
{
    std::string bytes;
    // A single digit left at the end is dropped.
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        unsigned char value = 0;
        // For a pair such as 4g the conversion succeeds after one digit, so the end position is
        // tested instead of the error code.
        if (std::from_chars(hex.data(), hex.data() + 2, value, 16).ptr != hex.data() + 2) {
            break;
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

}
