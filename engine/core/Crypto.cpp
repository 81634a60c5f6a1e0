/*
 * Wraps OpenSSL's digest, cipher and Base64 routines for bytes held in strings. Both directions of
 * the cipher share runCipher(), which makes room for the longest possible output and then cuts it
 * to the length that OpenSSL reports. Base64 text is checked here before it is decoded, and
 * failures are thrown as an Error.
 */
#include "engine/core/Crypto.hpp"

#include "engine/core/Error.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

namespace engine {

namespace {

constexpr std::size_t BLOCK_BYTES = 16;
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* readable(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes these lengths as int. At the limit of 2^30 bytes, Base64 gives about 1.43 billion
// characters, which an int still holds.
int lengthOf(std::string_view bytes)
{
    // Leaves room for the output, which is longer than the input.
    constexpr std::size_t LIMIT = std::size_t{1} << 30;
    if (bytes.size() > LIMIT) {
        throw Error("Too much data to encode at once");
    }
    return static_cast<int>(bytes.size());
}

std::string runCipher(Direction direction, std::string_view input, std::string_view key, std::string_view vector)
{
    // OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter string would be read
    // past its end.
    if (key.size() != BLOCK_BYTES || vector.size() != BLOCK_BYTES) {
        throw Error("The cipher's key and vector must have 16 bytes each");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    if (!cipher ||
        EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, readable(key), readable(vector),
                          static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(cipher.get(), writable(output), &body, readable(input), lengthOf(input)) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), writable(output) + body, &tail) != 1) {
        throw Error("The data is not made of whole, well-padded blocks");
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}

std::string sha1Hex(std::string_view bytes)
{
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(readable(bytes), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view vector)
{
    return runCipher(Direction::Encrypt, plain, key, vector);
}

std::string aesDecrypt(std::string_view encrypted, std::string_view key, std::string_view vector)
{
    return runCipher(Direction::Decrypt, encrypted, key, vector);
}

std::string base64Encode(std::string_view bytes)
{
    // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock puts
    // at the end. Five bytes need 8 + 1, and the resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(writable(text), readable(bytes), lengthOf(bytes))));
    return text;
}

std::string base64Decode(std::string_view text)
{
    // EVP_DecodeBlock counts padding as zero bytes, which are cut off afterwards: "TQ==" decodes
    // to three bytes, of which one remains.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 ||
        text.substr(0, text.size() - padding).find_first_not_of(BASE64_DIGITS) != std::string_view::npos) {
        throw Error("The text is not Base64");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(writable(bytes), readable(text), lengthOf(text));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}
