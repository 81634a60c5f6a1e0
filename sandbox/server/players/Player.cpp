/*
 * Converts a player to the JSON of the state file and back. Both directions must use the same
 * keys, since a key that is not found is quietly replaced by a default when loading. The location
 * is not written, so a loaded player sits at no table.
 */
#include "sandbox/server/players/Player.hpp"

#include "sandbox/server/players/Secrets.hpp"

#include <cmath>

namespace sandbox {
namespace {

using engine::Json;

Json listOf(const std::vector<std::string>& texts)
{
    return Json::Array(texts.begin(), texts.end());
}

std::vector<std::string> textsOf(const Json& list)
{
    std::vector<std::string> texts;
    for (const Json& item : list.items()) {
        texts.push_back(item.text());
    }
    return texts;
}

double amountOf(const Json& value)
{
    // Infinity would pass the comparison with 0, hence the separate test. Negative amounts and NaN
    // become 0 as well.
    return std::isfinite(value.number()) && value.number() > 0 ? value.number() : 0;
}

}

Json Player::toJson() const
{
    // The picture is raw JPEG bytes, which JSON text cannot hold, so it is written as hexadecimal
    // at twice the size.
    return Json::object({{"id", id},
                         {"name", name},
                         {"house", house},
                         {"guest", guest},
                         {"provider", provider},
                         {"externalId", externalId},
                         {"addressDigest", addressDigest},
                         {"passwordHash", passwordHash},
                         {"sessionDigests", listOf(sessionDigests)},
                         {"avatar", avatar},
                         {"picture", toHex(picture)},
                         {"balance", balance},
                         {"experience", experience},
                         {"buddies", listOf(buddies)},
                         {"state", state}});
}

Player Player::fromJson(const Json& saved)
{
    // These initializers must keep the order in which Player declares its fields. A state that is
    // not an object is replaced by an empty one, because modules look up and set their keys in it.
    return {.id = saved["id"].textOr(""),
            .name = saved["name"].textOr(""),
            .house = saved["house"].truthy(),
            .guest = saved["guest"].truthy(),
            .provider = saved["provider"].textOr("ORVANE"),
            .externalId = saved["externalId"].textOr(""),
            .addressDigest = saved["addressDigest"].textOr(""),
            .passwordHash = saved["passwordHash"].textOr(""),
            .sessionDigests = textsOf(saved["sessionDigests"]),
            .avatar = saved["avatar"].textOr(""),
            .picture = fromHex(saved["picture"].textOr("")),
            .balance = amountOf(saved["balance"]),
            .experience = amountOf(saved["experience"]),
            .buddies = textsOf(saved["buddies"]),
            .state = saved["state"].isObject() ? saved["state"] : Json::object()};
}

}
