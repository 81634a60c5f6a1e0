/*
 * Keeps a slot for each player id or URL and hands out the slot's promise, so a picture asked for
 * twice is loaded once. Making a slot starts its request, and the slot stays in its map whether
 * that succeeds or fails.
 */
#include "games/trellion/avatar/AvatarHandler.hpp"

#include "games/trellion/avatar/AvatarSlot.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

template <typename Slot, typename Slots>
AvatarHandler::Result resultOf(Slots& slots, const std::string& key)
{
    if (!slots.contains(key)) {
        slots.emplace(key, std::make_unique<Slot>(key));
    }
    return slots.at(key)->resultPromise();
}

}

// Both are defined here because destroying the maps needs the complete AvatarSlot, which the
// header only declares.
AvatarHandler::AvatarHandler() = default;
AvatarHandler::~AvatarHandler() = default;

AvatarHandler& AvatarHandler::getInstance()
{
    return Services::context().instance<AvatarHandler>();
}

AvatarHandler::Result AvatarHandler::add(const std::string& playerId)
{
    return resultOf<AvatarHandlerSlot>(_playerSlots, playerId);
}

AvatarHandler::Result AvatarHandler::update(const std::string& playerId)
{
    if (auto replaced = _playerSlots.extract(playerId)) {
        _replacedSlots.push_back(std::move(replaced.mapped()));
    }
    // A replaced slot is kept until its promise is settled; each update sweeps out those that are.
    std::erase_if(_replacedSlots, [](const auto& slot) { return !slot->resultPromise().pending(); });
    return add(playerId);
}

void AvatarHandler::remove(const std::string& playerId)
{
    if (const auto removed = _playerSlots.extract(playerId)) {
        removed.mapped()->dispose();
    }
}

AvatarHandler::Result AvatarHandler::addUrl(const std::string& url)
{
    return resultOf<AvatarUrlSlot>(_urlSlots, url);
}

void AvatarHandler::dispose()
{
    for (Slots* slots : {&_playerSlots, &_urlSlots}) {
        // The map is emptied before its slots are disposed of, so a request that an abort sets off
        // gets a new slot.
        for (const auto& [key, slot] : std::exchange(*slots, {})) {
            slot->dispose();
        }
    }
}

}
