#pragma once

#include <string>

/// The account of this device's guest. It is derived at each use, never stored and never logged.
namespace reelhaven::GuestPlayCredentials {

std::string deviceId();
std::string email();
std::string password();

}
