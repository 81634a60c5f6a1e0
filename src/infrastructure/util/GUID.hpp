#pragma once

#include <string>

namespace reelhaven::GUID {

/// A new identifier: 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12. It is unique, not secret.
std::string create();

}
