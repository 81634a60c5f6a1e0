#pragma once

#include <string>
#include <string_view>

// Digests, one cipher and Base64. Bytes travel in strings.

namespace engine {

/// The digest as 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view bytes);

/// AES-128 in CBC mode with PKCS#5 padding. Both throw an Error unless key and vector have 16 bytes each; decrypting
/// also throws for anything but whole, well-padded blocks.
std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::string aesDecrypt(std::string_view encrypted, std::string_view key, std::string_view vector);

/// The standard alphabet, padded and without line breaks. Decoding throws an Error for any other text.
std::string base64Encode(std::string_view bytes);
std::string base64Decode(std::string_view text);

}
