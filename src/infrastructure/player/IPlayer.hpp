#pragma once

#include "engine/container/Observable.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/runtime/Bitmap.hpp"
#include "infrastructure/player/PlayerLevel.hpp"

namespace reelhaven {

/// The current player, as everybody but PlayerService sees it.
class IPlayer {
public:
    /// Each property in the form to which a view can bind.
    struct Properties {
        engine::Observable<std::string> id;
        engine::Observable<std::string> name;
        engine::Observable<double> balance{engine::NOT_A_NUMBER};
        engine::Observable<engine::BitmapPtr> avatar;
        engine::Observable<PlayerLevelPtr> level;
        engine::Observable<bool> guest;
    };

    virtual ~IPlayer() = default;

    virtual const Properties& properties() const = 0;

    const std::string& id() const { return properties().id.get(); }
    const std::string& name() const { return properties().name.get(); }
    bool guest() const { return properties().guest.get(); }
    const engine::BitmapPtr& avatar() const { return properties().avatar.get(); }

    /// NaN until the server has reported it.
    double balance() const { return properties().balance.get(); }

    /// Null until the server has reported it.
    const PlayerLevelPtr& level() const { return properties().level.get(); }
};

/// The type under which the container publishes the current player. It is null while nobody is logged in.
using PlayerPtr = std::shared_ptr<const IPlayer>;

}
