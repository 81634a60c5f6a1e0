/*
 * Fills the placeholders of endpoint paths with encoded arguments. One pass runs from left to
 * right and cuts off what it has dealt with, so braces inside an argument are not taken for a
 * placeholder.
 */
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"

#include <cmath>

namespace reelhaven::OrvaneHttpEndpoints {
namespace {

std::string asSegment(std::string_view argument)
{
    // Left as they are, these two would name this folder and the one above it.
    const bool isDots = argument == "." || argument == "..";
    return isDots ? engine::replaceAll(argument, ".", "%2E") : engine::percentEncode(argument);
}

}

std::string fill(std::string_view path, const std::vector<std::string>& arguments)
{
    std::string filled;
    while (true) {
        const auto open = path.find('{');
        const auto close = path.find('}', open);
        // A path without "{" ends here too: the search for "}" then starts at npos and finds
        // nothing.
        if (close == std::string_view::npos) {
            return filled.append(path);
        }
        const std::string_view placeholder = path.substr(open, close - open + 1);
        const double number = engine::leadingInteger(placeholder.substr(1));
        // "{1}" asks for index 1, while "{PROVIDER}" has no number and falls back to 0. Where no
        // argument fits, the placeholder stays in the path as it is.
        const auto index = engine::checkedIndex(std::isnan(number) ? 0 : number, arguments.size());
        filled.append(path.substr(0, open)).append(index ? asSegment(arguments[*index]) : std::string(placeholder));
        path.remove_prefix(close + 1);
    }
}

std::string configurationUrl(std::string_view baseUrl, std::string apiVersion, std::string platform,
                             std::string gameType, std::string clientId)
{
    // The base URL's placeholder stands first, so filling it with nothing leaves the rest.
    return std::string(baseUrl) + fill(BASE_CONFIG_ENDPOINT, {"", std::move(apiVersion), std::move(platform),
                                                              std::move(gameType), std::move(clientId)});
}

}
