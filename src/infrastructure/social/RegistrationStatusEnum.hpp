#pragma once

#include "infrastructure/model/Enums.hpp"

namespace reelhaven {

/// Whether a user of the social network plays the game. `valueOf` reads the names.
enum class RegistrationStatusEnum { REGISTERED, NOT_REGISTERED, UNKNOWN };

std::string_view nameOf(RegistrationStatusEnum status);

}
