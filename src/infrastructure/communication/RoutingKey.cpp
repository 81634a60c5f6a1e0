/*
 * Joins prefix and ids with dots: 7 and a missing id give PLAYERTABLE.7.null, and a missing or
 * empty id makes the key invalid.
 */
#include "infrastructure/communication/RoutingKey.hpp"

#include "infrastructure/util/StringUtils.hpp"

namespace reelhaven {

RoutingKey::RoutingKey(std::string_view channel, std::string prefix, std::initializer_list<engine::OptionalText> ids)
    : _channel(channel)
    , _key(std::move(prefix))
{
    for (const engine::OptionalText& id : ids) {
        _key += "." + id.value_or("null");
        _valid = _valid && !StringUtils::isNullOrEmpty(id);
    }
}

}
