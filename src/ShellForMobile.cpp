/*
 * Takes the client from an empty stage to the lobby. The constructor only sets two timers: one
 * shows the loader picture, the other runs init(), which builds the container, prepares the
 * services and creates the game's node. Callbacks lead on from there: the display is ready, the
 * game's first assets load, the bootstrap runs and the lobby is announced. These callbacks are
 * tied to lifetime(), which the destructor ends before it takes anything apart.
 */
#include "ShellForMobile.hpp"

#include "BootStrapper.hpp"
#include "GameClient.hpp"
#include "ShellRegistrations.hpp"
#include "engine/core/Loop.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Gpu.hpp"
#include "engine/runtime/LifeCycle.hpp"
#include "engine/runtime/LogOutputs.hpp"
#include "engine/runtime/System.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/events/ApplicationStatusMessage.hpp"
#include "infrastructure/forceupdate/ForceUpdateService.hpp"
#include "infrastructure/logging/OrvaneErrorFormatter.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/logging/StackTraceGenerator.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "infrastructure/tracking/OrvaneTrackingEvent.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "infrastructure/util/DateText.hpp"
#include "infrastructure/util/GUID.hpp"
#include "logging/LoggingConfigurator.hpp"
#include "native/OrvaneNativeContext.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("ShellForMobile");

constexpr engine::Seconds LOADER_DELAY = 0.1s;
constexpr engine::Seconds INIT_DELAY = 0.5s;
constexpr double LOADER_WIDTH = 1368;
constexpr double LOADER_HEIGHT = 768;

// This only writes to the log; scheduled maintenance does not hold up the start.
void reportMaintenance()
{
    MaintenanceService& maintenance = Services::maintenanceService();
    if (maintenance.isMaintenanceScheduled()) {
        LOG.warn("Maintenance is scheduled at: " + dateText(maintenance.maintenanceStartsAtMillis()));
    } else {
        LOG.info("NO MAINTENANCE SCHEDULED");
    }
}

}

ShellForMobile::ShellForMobile(GameClient& gameClient, const engine::Runtime& runtime, std::string loaderPicture,
                               engine::XmlElement configuration)
    : _gameClient(gameClient)
    , _runtime(runtime)
    , _loaderPicture(std::move(loaderPicture))
    , _configuration(std::move(configuration))
    , _layer(engine::Stage::current().overlay().add<engine::Sprite>())
    , _loader(_layer->add<engine::Sprite>())
{
    _layer->setName("shell");
    engine::after(lifetime(), LOADER_DELAY, [this] { showShellLoader(); });
    // Both delays count from construction, so init() follows about 0.4 seconds after the loader
    // picture is requested. Waiting for the loop also means that the game client, which may be the
    // object under construction, is complete before it is called.
    engine::after(lifetime(), INIT_DELAY, [this] {
        try {
            init();
        } catch (const std::exception&) {
            // The failure may have come before the log had anywhere to go.
            _runtime.logOutputs.enableConsole(lifetime());
            LOG.fatal("Unable to start", engine::currentError());
        }
    });
}

ShellForMobile::~ShellForMobile()
{
    // Views may still use services while they are disposed, so the container goes last.
    lifetime().end();
    // The game's node is a child of this layer, while its display root sits on the stage's content
    // layer, so both have to be emptied.
    _layer->dispose();
    engine::Stage::current().content().disposeChildren();
    _context.reset();
}

void ShellForMobile::showShellLoader()
{
    const engine::Stage& stage = engine::Stage::current();
    const auto show = [this, &stage](const std::shared_ptr<engine::GpuTexture>& texture) {
        const auto picture = _loader->add<engine::Image>(engine::Texture::whole(texture));
        picture->setName("loaderPicture");
        // The size must be set before the position, which is worked out from it. With both scales
        // at 0.5 the picture is 684 by 384, and on a stage of 800 by 400 it sits at (58, 8).
        picture->setSize(LOADER_WIDTH * GameArea::scaleX(), LOADER_HEIGHT * GameArea::scaleY());
        picture->setPosition((stage.width() - picture->width()) / 2, (stage.height() - picture->height()) / 2);
    };
    // Tied to the loader's own lifetime, so a picture that arrives after the loader is disposed is
    // not added to it. A failed load is only logged, and the start goes on without a picture.
    _runtime.gpu.loadTexture(_loader->lifetime(), _loaderPicture)
        .then(_loader->lifetime(), show)
        .fail(_loader->lifetime(),
              [](const engine::ErrorPtr& error) { LOG.warn("Unable to show the loader picture", error); });
    _runtime.lifeCycle.setKeepAwake(true);
}

void ShellForMobile::init()
{
    // The platform is read first because the shell's registrations depend on it. The game then
    // adds its own before the container is built.
    _platform = valueOf<PlatformEnum>(_configuration.textAt("variables/platform"));
    _context = createContextBuilder();
    _gameClient.addGameSpecificConfig(*_context);
    _context->build();
    _context->bus().on<StartBootstrapProcess>(lifetime(), [this] { onStartBootstrapProcess(); });
    _context->bus().on<BootstrapRetryButtonPressed>(lifetime(), [this] { retryBootstrapProcess(); });

    // The order of these steps matters: logging takes its level and host from GlobalVars, and
    // tracking reads back the id that initializeStorage() has stored.
    fillGlobalVars();
    if (_platform == PlatformEnum::IOS) {
        announceActivationChanges();
    }
    initializeLogging();
    initializeStorage();
    initializeTracking();

    _layer->addChild(_gameClient.init(engine::Stage::current(), Services::globalVars(),
                                      engine::owned<>(lifetime(), [this] { onDisplayEngineCreated(); }),
                                      _configuration));
    // Sent last, when the game's node is already in place.
    Services::dispatcher().dispatch(ShellMessage{ShellMessage::LOCAL_CONFIG_LOADED});
}

std::unique_ptr<engine::Container> ShellForMobile::createContextBuilder() const
{
    auto builder = std::make_unique<engine::Container>();
    _runtime.provideTo(*builder);
    addShellRegistrations(*builder, _platform);
    return builder;
}

void ShellForMobile::fillGlobalVars()
{
    GlobalVars& globalVars = Services::globalVars();
    globalVars.setPlatform(_platform);
    globalVars.setPartner(valueOf<PartnerEnum>(_configuration.textAt("variables/partner")));
    // This runs on every platform, not just Android; initializeLogging() reads its settings
    // through the Android getters everywhere.
    globalVars.onAndroidConfig({_configuration});
    if (_platform == PlatformEnum::ANDROID || _platform == PlatformEnum::IOS) {
        // On iOS the id comes from "ios/appId", on Android from "google/appId". Other platforms
        // leave both ids unset here.
        const std::string section = _platform == PlatformEnum::IOS ? "ios" : "google";
        globalVars.setAppId(_configuration.textAt(section + "/appId"));
        globalVars.setPushId(_configuration.textAt(section + "/pushId"));
    }
    globalVars.setFyber({.appId = _configuration.textAt("fyber/appId"), .token = _configuration.textAt("fyber/token")});
    globalVars.setTapjoy({.token = _configuration.textAt("tapjoy/token")});
}

void ShellForMobile::announceActivationChanges()
{
    // The handler keeps a view, not a copy of the text, so the names passed in must outlive the
    // connections, as constants do.
    const auto announce = [](std::string_view type) {
        return [type] { Services::dispatcher().dispatch(ApplicationStatusMessage{type}); };
    };
    _runtime.lifeCycle.activated.connect(lifetime(), announce(ApplicationStatusMessage::ACTIVATE));
    _runtime.lifeCycle.deactivated.connect(lifetime(), announce(ApplicationStatusMessage::DEACTIVATE));
}

void ShellForMobile::initializeLogging()
{
    OrvaneErrorFormatter::setStackTraceGenerator(std::make_unique<Version18StackTraceGenerator>());
    OrvaneLogger::enableNativeTraceLogging();
    OrvaneLogger::setRootLogLevel(engine::LogLevel::Warn);
    LoggingConfigurator::configureLogging(Services::globalVars().androidLogLevel(),
                                          Services::globalVars().androidSosHost());
    _context->get<OrvaneNativeContext>().init();
    LOG.info("Logging initialized.");
}

void ShellForMobile::initializeStorage()
{
    StorageService& storage = Services::storageService();
    // Application id "a.b" and game type "slots" give the name "a.b_slots". The storage must be
    // named before the first retrieve.
    storage.init(_runtime.facts.applicationId + "_" + _configuration.textAt("variables/gameType"));
    engine::OptionalText trackingId = storage.retrieve(OrvaneTrackingEvent::TRACKING_ID);
    // An id is created only when none is stored, so later starts find the same one.
    if (!trackingId) {
        trackingId = GUID::create();
        storage.store(OrvaneTrackingEvent::TRACKING_ID, trackingId);
        LOG.info("Create new tracking id. id=" + *trackingId);
    }
    LOG.info("Storage initialized. Tracking id=" + *trackingId);
}

void ShellForMobile::initializeTracking()
{
    OrvaneTrackingService& tracker = OrvaneTrackingService::getInstance();
    tracker.enableTracking({
        .enabled = _configuration.textAt("variables/orvaneTrackerEnabled") == "true",
        .trackerUrl = _configuration.textAt("variables/orvaneTrackerUrl"),
        .deviceId = Services::devicePropertyService().deviceId(),
        .trackingId = Services::storageService().retrieve(OrvaneTrackingEvent::TRACKING_ID),
        .platformName = _configuration.textAt("variables/platform"),
        .version = _configuration.textAt("variables/version"),
    });
    tracker.trackEvent(OrvaneTrackingEvent::APP_LOADING_STARTED);
}

void ShellForMobile::onDisplayEngineCreated()
{
    // When the first content node is missing or is no DisplayRoot, the cast gives null and the
    // game's assets are loaded all the same.
    if (const auto root = std::dynamic_pointer_cast<DisplayRoot>(engine::Stage::current().content().childAt(0))) {
        root->containerInit();
    }
    _gameClient.loadGameInitializationAssets(engine::owned<>(lifetime(), [this] { onShellAssetsLoaded(); }));
}

void ShellForMobile::onShellAssetsLoaded()
{
    OrvaneTrackingService::getInstance().trackEvent(OrvaneTrackingEvent::APP_LOADING_FINISHED);
    Services::dispatcher().dispatch(ShellAssetsLoadedMessage{});
    _loader->dispose();
    // The bootstrap and the lobby assets now proceed side by side. LobbyAssetsLoadedMessage may
    // therefore come before or after BootstrapSuccessEnterLobby, and listeners must cope with
    // either order.
    startBootstrapProcess();
    _gameClient.loadLobbyAssets(
        engine::owned<>(lifetime(), [] { Services::dispatcher().dispatch(LobbyAssetsLoadedMessage{}); }));
}

void ShellForMobile::startBootstrapProcess()
{
    // Counted before the request goes out, so the first failure already sees a count of 1.
    ++_bootstrapAttempts;
    // The bootstrapper is fetched and given the configuration once; retries reuse it.
    if (!_bootStrapper) {
        _bootStrapper = &_context->get<BootStrapper>();
        _bootStrapper->initialise(_configuration);
    }
    _bootStrapper->loadRemoteConfiguration()
        .then(lifetime(), [this] { onBootstrapCompleted(); })
        .fail(lifetime(), [this](const engine::ErrorPtr& error) { onBootstrapFailed(*error); });
}

void ShellForMobile::onBootstrapCompleted()
{
    _bootstrapAttempts = 0;
    // The layer is hidden rather than disposed, because the game's node is its child and has to
    // live on.
    _layer->setVisible(false);
    const std::string& version = Services::globalVars().version();
    // When an update is required, the lobby is never announced on this path.
    if (Services::forceUpdateService().isForceUpgradeRequired(version)) {
        LOG.warn("Force update needed! current version=" + version);
    } else {
        enterLobby();
    }
    reportMaintenance();
}

void ShellForMobile::enterLobby()
{
    const auto announce = [] { Services::dispatcher().dispatch(BootstrapSuccessEnterLobby{}); };
    if (Services::sessionService().sessionActive()) {
        Language::getInstance().setLanguageForDevice();
        Language::getInstance().sendLanguageToServer(Services::orvaneWebApi());
        announce();
    } else {
        // Without an active session the lobby waits for a new login. If that fails, only a warning
        // is logged and no message is sent.
        Services::loginService().logInAgain().then(lifetime(), announce, [] { LOG.warn("Login failed!"); });
    }
}

// Maintenance is reported at once, as trying again would not help. Other failures are retried
// silently up to the limit: if it were 3, the first two would restart the bootstrap and the third
// would send BootstrapFailed.
void ShellForMobile::onBootstrapFailed(const engine::Error& error)
{
    if (OrvaneErrorFormatter::chainHasCode(error, OrvaneErrorCodes::HTTP_MAINTENANCE_MODE)) {
        LOG.warn("Bootstrap failed because of MAINTENANCE MODE!");
    } else if (_bootstrapAttempts >= MAX_BOOTSTRAP_ATTEMPTS) {
        LOG.warn(fmt::format("Bootstrap failed {} times. Showing error", _bootstrapAttempts));
        // Starting from zero again gives a later retry its full number of attempts.
        _bootstrapAttempts = 0;
    } else {
        LOG.warn(
            fmt::format("Bootstrap failed {} times. Skipping error till {} attempts and restarting bootstrap process.",
                        _bootstrapAttempts, MAX_BOOTSTRAP_ATTEMPTS));
        startBootstrapProcess();
        // Returning here keeps BootstrapFailed from being sent while another attempt is already
        // under way.
        return;
    }
    Services::dispatcher().dispatch(BootstrapFailed{OrvaneErrorFormatter::listErrorCodes(error)});
}

}
