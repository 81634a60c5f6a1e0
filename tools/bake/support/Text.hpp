#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Texts = std::vector<std::string>;

std::string trimmed(std::string_view text);

/// The trimmed pieces between separators. A separator inside round brackets does not count.
Texts split(std::string_view text, char separator);

/// The pieces between runs of white space. White space inside round brackets does not count.
Texts words(std::string_view text);

std::string replaced(std::string text, std::string_view from, std::string_view to);

bool contains(const Texts& texts, std::string_view text);

std::optional<double> parseNumber(std::string_view text);

/// Fails unless the whole text is a finite number.
double toNumber(std::string_view text);

/// At most four decimals, and none for a whole number.
std::string toText(double number);

}
