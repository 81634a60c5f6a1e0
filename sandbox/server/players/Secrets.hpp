#pragma once

#include <string>
#include <string_view>

// What the sandbox needs to keep keys and passwords out of its state file.
namespace sandbox {

/// A new unguessable text, unrelated to the sandbox's seed.
std::string randomToken();

/// A one-way digest by which a secret can be looked up.
std::string digestOf(std::string_view secret);

/// A salted, slow digest for a password.
std::string hashPassword(std::string_view password);
bool matchesPassword(std::string_view hash, std::string_view password);

std::string toHex(std::string_view bytes);

/// Stops at the first pair that is not hexadecimal.
std::string fromHex(std::string_view hex);

}
