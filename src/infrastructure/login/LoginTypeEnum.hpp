#pragma once

/// How the player last logged in: the storage key and its values.
namespace reelhaven::LoginTypeEnum {

inline constexpr const char* LOGGED = "LOGGED";

inline constexpr const char* AS_GUEST = "AS_GUEST";
inline constexpr const char* WITH_EMAIL = "WITH_EMAIL";
inline constexpr const char* WITH_FACEBOOK = "WITH_FACEBOOK";

}
