#pragma once

#include <optional>
#include <string>
#include <string_view>

// Helpers for texts on display. The checks are in util/StringUtils.hpp.

namespace reelhaven::StringUtils {

/// The first character in upper case and the rest in lower case.
std::string toInitialCap(std::string_view text);
std::string toTitleCase(std::string_view text);

/// Groups every run of digits in threes, also one after a decimal point.
std::string insertCommaToThousands(std::string_view text);

/// Only the digits.
std::string getNumbersFromString(std::optional<std::string_view> text);

double roundToTwoDecimals(double number);

/// The first word of a player's name, capitalised and cut to ten characters.
std::string shorterGizmoName(std::optional<std::string_view> name);

/// Two nones are not equal.
bool areStringsEqual(std::optional<std::string_view> a, std::optional<std::string_view> b);
bool isContainingString(std::string_view text, std::string_view part);

}
