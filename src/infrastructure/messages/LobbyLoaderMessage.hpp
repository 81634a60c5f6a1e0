#pragma once

namespace reelhaven {

/// Asks for the lobby.
struct LobbyLoaderMessage {};

}
