#pragma once

#include "engine/core/Promise.hpp"
#include "engine/display/Texture.hpp"

#include <map>

namespace reelhaven {

class AvatarSlot;

/// Players' pictures as textures. Each is requested once and shared by every view that shows it.
class AvatarHandler {
public:
    using Result = engine::Promise<engine::TexturePtr>;

    AvatarHandler();
    ~AvatarHandler();

    static AvatarHandler& getInstance();

    void setup() { dispose(); }

    /// A request that has failed stays failed, until `update` or a reset.
    Result add(const std::string& playerId);

    /// Requests the picture again. Those who asked before still get the old one.
    Result update(const std::string& playerId);
    void remove(const std::string& playerId);

    /// Stays pending if the picture cannot be loaded.
    Result addUrl(const std::string& url);

    /// Both forget every picture and abort the requests under way.
    void resetOnTextureLoss() { dispose(); }
    void dispose();

private:
    using Slots = std::map<std::string, std::unique_ptr<AvatarSlot>>;

    Slots _playerSlots;
    Slots _urlSlots;

    /// Slots that `update` has replaced while their picture was still on its way.
    std::vector<std::unique_ptr<AvatarSlot>> _replacedSlots;
};

}
