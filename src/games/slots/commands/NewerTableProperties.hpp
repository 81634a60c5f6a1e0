#pragma once

#include "games/slots/commands/TableCommands.hpp"
#include "infrastructure/services/Services.hpp"

#include <utility>

namespace reelhaven {

/// Hands each newer set of table properties that the game takes to `follow`, for as long as the lifetime lasts, so that
/// a part that took times or figures from an older set takes them again from the newer one.
template <typename Follow>
void followNewerTableProperties(engine::Lifetime& lifetime, Follow follow)
{
    Services::bus().on<TablePropertiesReceivedMessage>(
        lifetime, [follow = std::move(follow)](const TablePropertiesReceivedMessage& message) {
            if (message.tableProperties) {
                follow(message.tableProperties);
            }
        });
}

}
