#pragma once

#include "infrastructure/goodies/StringUtils.hpp"

/// Texts of localised resource bundles. The client is packaged without any, so every key is missing and reads as empty.
namespace reelhaven::ResourceUtils {

inline std::string getString(std::string_view /*bundle*/, std::string_view /*key*/)
{
    return {};
}

inline std::string getCapitalString(std::string_view bundle, std::string_view key)
{
    return StringUtils::toInitialCap(getString(bundle, key));
}

inline std::string getStringWithDefault(std::string_view bundle, std::string_view key, std::string_view fallback)
{
    const std::string text = getString(bundle, key);
    return text.empty() ? std::string(fallback) : text;
}

inline std::string getStringWithColon(std::string_view bundle, std::string_view key)
{
    return getString(bundle, key) + ":";
}

}
