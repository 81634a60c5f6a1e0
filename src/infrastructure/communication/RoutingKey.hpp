#pragma once

#include "engine/core/Text.hpp"

namespace reelhaven {

/// Names one push item and the channel that it belongs to. The client wants at most one item for each channel.
class RoutingKey {
public:
    /// A key that lacks an id stands for no item at all.
    bool isValid() const { return _valid; }
    bool equalTo(const RoutingKey& other) const { return _key == other._key; }
    const std::string& key() const { return _key; }
    std::string_view channel() const { return _channel; }

protected:
    RoutingKey(std::string_view channel, std::string prefix, std::initializer_list<engine::OptionalText> ids);

private:
    std::string_view _channel;
    std::string _key;
    bool _valid = true;
};

/// The player's own item.
struct PlayerRoutingKey final : RoutingKey {
    static constexpr std::string_view CHANNEL = "Player";

    explicit PlayerRoutingKey(const engine::OptionalText& playerId)
        : RoutingKey(CHANNEL, "PLAYER", {playerId})
    {
    }
};

/// The item of the player at a table.
struct PlayerAtTableRoutingKey final : RoutingKey {
    static constexpr std::string_view CHANNEL = "PlayerAtTable";

    PlayerAtTableRoutingKey(const engine::OptionalText& playerId, const engine::OptionalText& tableId)
        : RoutingKey(CHANNEL, "PLAYERTABLE", {playerId, tableId})
    {
    }
};

}
