#pragma once

#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"

/// Turns the "errors" list of a refused registration or conversion into one OrvaneError.
namespace reelhaven::GuestPlayOperationErrorCategorizer {

inline constexpr int REGISTRATION_ERROR_CODE_INVALID_DISPLAY_NAME = 100;
inline constexpr int REGISTRATION_ERROR_CODE_NON_UNIQUE_EMAIL = 200;
inline constexpr int REGISTRATION_ERROR_CODE_INVALID_PASSWORD = 400;
inline constexpr int CONVERSION_ERROR_FACEBOOK_USER_ALREADY_REGISTERED = 500;
inline constexpr int CONVERSION_ERROR_ORVANE_EMAIL_ALREADY_REGISTERED = 501;

engine::ErrorPtr toRegistrationError(const engine::Json& errors);
engine::ErrorPtr toConversionError(const engine::Json& errors);

}
