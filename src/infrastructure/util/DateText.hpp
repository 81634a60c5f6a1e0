#pragma once

#include <string>

namespace reelhaven {

/// An instant as a date and time in UTC, for the log. What is no instant gives "Invalid Date".
std::string dateText(double epochMillis);

}
