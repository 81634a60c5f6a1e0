#include "infrastructure/login/GuestPlayOperationErrorCategorizer.hpp"

#include "infrastructure/OrvaneError.hpp"

#include <algorithm>

namespace reelhaven::GuestPlayOperationErrorCategorizer {

using engine::ErrorPtr;
using engine::Json;
using namespace OrvaneErrorCodes;

namespace {

enum class Operation { Registration, Conversion };

bool isFieldError(double code)
{
    return code == REGISTRATION_ERROR_CODE_INVALID_DISPLAY_NAME || code == REGISTRATION_ERROR_CODE_NON_UNIQUE_EMAIL ||
           code == REGISTRATION_ERROR_CODE_INVALID_PASSWORD;
}

ErrorPtr categorise(const Json::Array& errors, Operation operation)
{
    const auto has = [&](int code) {
        return std::ranges::any_of(errors, [code](const Json& error) { return error["code"].number() == code; });
    };
    if (errors.empty()) {
        return makeError(GUEST_PLAY_OPERATION_FAILED, "no details available");
    }
    if (has(CONVERSION_ERROR_FACEBOOK_USER_ALREADY_REGISTERED)) {
        return makeError(GUEST_PLAY_FACEBOOK_CONVERSION_ATTEMPTED_WITH_FACEBOOK_USER_THAT_ALREADY_HAS_ACCOUNT,
                         "Facebook user already has an account.");
    }
    if (has(CONVERSION_ERROR_ORVANE_EMAIL_ALREADY_REGISTERED)) {
        return makeError(GUEST_PLAY_ORVANE_CONVERSION_ATTEMPTED_WITH_ORVANE_USER_THAT_ALREADY_HAS_ACCOUNT,
                         "Orvane user already has an account.");
    }

    // A guest's address is made from the device id, so a taken one means that the device is known.
    if (operation == Operation::Registration && has(REGISTRATION_ERROR_CODE_NON_UNIQUE_EMAIL)) {
        return makeError(GUEST_PLAY_REGISTRATION_DEVICE_ALREADY_REGISTERED, "Device already registered for guest-play");
    }

    std::vector<std::string> fieldErrors;
    std::vector<std::string> generalErrors;
    for (const Json& error : errors) {
        (isFieldError(error["code"].number()) ? fieldErrors : generalErrors).push_back(error["message"].textOr(""));
    }
    return fieldErrors.empty() ? makeError(GUEST_PLAY_OPERATION_FAILED, engine::join(generalErrors, ","))
                               : makeError(GUEST_PLAY_OPERATION_USER_DATA_REJECTED, engine::join(fieldErrors, ","));
}

}

ErrorPtr toRegistrationError(const Json& errors)
{
    return categorise(errors.items(), Operation::Registration);
}

ErrorPtr toConversionError(const Json& errors)
{
    return categorise(errors.items(), Operation::Conversion);
}

}
