/*
 * Keeps all the player's values in one private set of observables, which the setters change and
 * the getters inherited from IPlayer read.
 */
#pragma once

#include "infrastructure/player/IPlayer.hpp"

namespace reelhaven {

/// The current player's one implementation. A setter announces a value only if it differs.
class MutablePlayer final : public IPlayer {
public:
    // The reference is to a member, so it is valid only while this player exists.
    const Properties& properties() const override { return _properties; }

    void setId(std::string id) { _properties.id.set(std::move(id)); }
    void setName(std::string name) { _properties.name.set(std::move(name)); }
    void setBalance(double balance) { _properties.balance.set(balance); }
    void setAvatar(engine::BitmapPtr avatar) { _properties.avatar.set(std::move(avatar)); }
    void setLevel(PlayerLevelPtr level) { _properties.level.set(std::move(level)); }
    void setGuest(bool guest) { _properties.guest.set(guest); }

    std::string toString() const;

private:
    Properties _properties;
};

}
