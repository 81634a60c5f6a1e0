/*
 * Collects recipient ids from the dialog's JSON answer by testing the form of each key and taking
 * the values of those that match.
 */
#include "infrastructure/facebook/RequestDialogResponseParser.hpp"

#include "engine/core/Json.hpp"

namespace reelhaven {

namespace {

bool namesRecipient(std::string_view key)
{
    // For "to[12]" the second piece is "12]" and digits is 2, where the bracket stands, so the key
    // matches. "to[]" gives 0 and "to[1" gives npos, and both fail.
    const std::vector<std::string> pieces = engine::split(key, "to[");
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const std::size_t digits = pieces[index].find_first_not_of("0123456789");
        if (digits > 0 && digits != std::string::npos && pieces[index][digits] == ']') {
            return true;
        }
    }
    return false;
}

}

std::vector<std::string> RequestDialogResponseParser::extractFacebookUserIds(std::string_view response)
{
    const engine::Json answer = engine::Json::parse(response);
    std::vector<std::string> ids;
    for (const auto& [key, value] : answer.members()) {
        if (namesRecipient(key)) {
            ids.push_back(value.text());
        }
    }
    return ids;
}

}
