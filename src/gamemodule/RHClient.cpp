/*
 * Starts the game's display and starts it again whenever the GPU refuses its context. One round
 * connects the error handler, creates the root on the next frame, configures the assets and loads
 * the shell atlases, which leads to the caller's callbacks. Work of a round hangs on _display, so
 * a refusal can cancel it as a whole, while the retry timer hangs on the client's own lifetime.
 * Services must be ready before construction, because the constructor subscribes to its bus.
 */
#include "gamemodule/RHClient.hpp"

#include "engine/core/Loop.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Gpu.hpp"
#include "gamemodule/RHGameRoot.hpp"
#include "gamemodule/components/DamagedInstallationNotice.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/resources/AssetMessages.hpp"
#include "games/trellion/resources/ResourceManagerForWeb.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("RHClient");
constexpr engine::Seconds RETRY_DELAY{1};

}

RHClient::RHClient(engine::Stage& stage, engine::XmlElement configuration, GlobalVars& globalVars,
                   std::function<void(double)> onProgress, std::function<void()> onDone)
    : _stage(stage)
    , _configuration(std::move(configuration))
    , _globalVars(globalVars)
    , _onProgress(std::move(onProgress))
    , _onDone(std::move(onDone))
{
    Services::bus().on(this, &RHClient::onAtlasGroupFailed);
    createDisplayEngine();
}

void RHClient::onDispose()
{
    // The notice sits on the stage's overlay and not below this sprite, so it has to be disposed
    // of separately.
    if (_failureNotice) {
        _failureNotice->dispose();
    }
    Sprite::onDispose();
}

void RHClient::createDisplayEngine()
{
    // Connected before the root exists, so that an error during the wait for the next frame is
    // noticed too.
    _stage.gpu().surfaceError.connect(_display, [this](int errorId) { onSurfaceError(errorId); });
    engine::nextFrame(_display, [this] {
        _root = _stage.content().add<RHGameRoot>();
        onDisplayRootCreated();
    });
}

void RHClient::onDisplayRootCreated()
{
    // The page's settings take precedence, and a missing key becomes an empty text. Without a page
    // object the XML variables are used and the client URL stays empty.
    if (const engine::Json& page = _globalVars.webConfig(); page.isObject()) {
        const auto textOf = [&](std::string_view key) { return page[key].optionalText().value_or(""); };
        RHAssetsManager::configure(textOf("clientUrl"), textOf("gameType"), textOf("platform"));
    } else {
        RHAssetsManager::configure("", _configuration.textAt("variables/gameType"),
                                   _configuration.textAt("variables/platform"));
    }
    AssetsManager::setResourceManaer(std::make_unique<ResourceManagerForWeb>());
    // The callbacks are copied, not moved, because the next round needs them again.
    RHAssetsManager::createShellAssets(_display, _onDone, _onProgress);
}

void RHClient::onSurfaceError(int errorId)
{
    LOG.warn("The GPU surface reports error " + std::to_string(errorId));
    if (errorId != engine::Gpu::CONTEXT_NOT_AVAILABLE) {
        return;
    }
    // Drops the error connection, a pending root and unfinished loads, so the next round does not
    // run beside the old one.
    _display.cancelAll();
    if (_root) {
        // The member is cleared before the disposal. If the refusal came before the first root,
        // there is no table to leave and this block is skipped.
        std::exchange(_root, nullptr)->dispose();

        // The next root starts in the lobby, and nothing still under way for the machine may seat the player.
        Services::tableService().playerLeftTable();
        Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    }
    engine::after(lifetime(), RETRY_DELAY, [this] { createDisplayEngine(); });
}

void RHClient::onAtlasGroupFailed(const AtlasGroupFailedMessage& failure)
{
    // Without a machine's atlas the player can still go back to the lobby.
    const bool essential = failure.atlasName == RHGameAssets::COMMON || failure.atlasName == RHGameAssets::LOBBY;
    // Several essential atlases may fail, but only the first failure puts up a notice.
    if (essential && !_failureNotice) {
        _failureNotice = _stage.overlay().add<DamagedInstallationNotice>(failure.error->message());
    }
}

}
