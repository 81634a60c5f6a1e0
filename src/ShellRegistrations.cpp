/*
 * Fills the container with the shell's singletons, one addSingleton line for each, and leaves
 * building it to the caller. The list runs straight down with a single branch: on a mobile
 * platform three more singletons go in, one of them the purchase handler that addPurchaseHandler
 * picks for the platform. Where a line names two types, the first is the concrete class and the
 * second a more general type that it is registered with. The numbers in the trailing comments are
 * labels for people and are not passed to the container, so the sequence of the calls is what
 * carries the order.
 */
#include "ShellRegistrations.hpp"

#include "BootStrapper.hpp"
#include "engine/container/Wiring.hpp"
#include "games/trellion/general/PlayNowOperation.hpp"
#include "games/trellion/mediators/ChatMediator.hpp"
#include "games/trellion/mediators/FacebookMediator.hpp"
#include "games/trellion/mediators/GiftingMediator.hpp"
#include "games/trellion/popups/MobileOverlayMediator.hpp"
#include "games/trellion/popups/SupportMediator.hpp"
#include "games/trellion/promotions/PromotionManager.hpp"
#include "games/trellion/push/PushNotificationService.hpp"
#include "infrastructure/amqp/ServerMessageDispatcher.hpp"
#include "infrastructure/amqp/ServerMessageParser.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/bonus/BonusService.hpp"
#include "infrastructure/bootstrap/BootstrapService.hpp"
#include "infrastructure/buddies/PlayerRelationshipService.hpp"
#include "infrastructure/buddy/BuddyRelationshipService.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/communication/LightstreamerClientFactory.hpp"
#include "infrastructure/communication/ManagedLightstreamerConnectionFactory.hpp"
#include "infrastructure/communication/SubscriptionManager.hpp"
#include "infrastructure/community/CommunityService.hpp"
#include "infrastructure/configuration/ConfigurationLoader.hpp"
#include "infrastructure/configuration/ConfigurationOverrides.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/events/ApplicationStatusPublisher.hpp"
#include "infrastructure/events/ExternalEventMediator.hpp"
#include "infrastructure/facebook/FacebookFriendInvitationHelper.hpp"
#include "infrastructure/facebook/FacebookService.hpp"
#include "infrastructure/facebook/RequestDialogResponseParser.hpp"
#include "infrastructure/forceupdate/ForceUpdateService.hpp"
#include "infrastructure/game/DocumentParsingService.hpp"
#include "infrastructure/game/GameCommandService.hpp"
#include "infrastructure/game/GameStatusPoller.hpp"
#include "infrastructure/game/GameStatusService.hpp"
#include "infrastructure/game/GenericCommandHandler.hpp"
#include "infrastructure/game/OrvaneGameCommandSender.hpp"
#include "infrastructure/game/RpcServiceStatus.hpp"
#include "infrastructure/gifting/BuddyGiftingStatusService.hpp"
#include "infrastructure/gifting/BuddyGiftingStatusTransformer.hpp"
#include "infrastructure/gifting/GiftingNotificationService.hpp"
#include "infrastructure/gifting/GiftingService.hpp"
#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/http/BootstrapWithAutoLoginRequest.hpp"
#include "infrastructure/http/DefaultRequest.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/http/OrvaneGameServer.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/OrvanePlainTextWebApi.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/invitation/InvitationService.hpp"
#include "infrastructure/invitation/InvitationTextService.hpp"
#include "infrastructure/invitation/InvitationTrackingService.hpp"
#include "infrastructure/logging/OrvaneLogContext.hpp"
#include "infrastructure/logging/OrvaneRemoteLogger.hpp"
#include "infrastructure/login/AuthenticationFallbackService.hpp"
#include "infrastructure/login/PasswordService.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/model/SoundSettings.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/monitoring/MonitorService.hpp"
#include "infrastructure/network/NetworkMonitor.hpp"
#include "infrastructure/payments/PaymentsService.hpp"
#include "infrastructure/payments/SpecialOfferMediator.hpp"
#include "infrastructure/player/InternalPlayerStatisticsService.hpp"
#include "infrastructure/player/PlayerInformationService.hpp"
#include "infrastructure/player/PlayerProviderLookupService.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/purchasing/ProductService.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/social/ExternalPlayerRegistrationStatusService.hpp"
#include "infrastructure/social/FilteredResultSet.hpp"
#include "infrastructure/table/TableService.hpp"
#include "infrastructure/tournament/TournamentService.hpp"
#include "infrastructure/util/Counter.hpp"
#include "infrastructure/util/OrvaneJson.hpp"
#include "infrastructure/util/SymmetricalEncryptor.hpp"
#include "infrastructure/util/TimeService.hpp"
#include "mediators/AchievementMediator.hpp"
#include "mediators/AppKiller.hpp"
#include "mediators/BalanceMediator.hpp"
#include "native/AmazonAchievementPublisher.hpp"
#include "native/DeviceInformationService.hpp"
#include "native/NativeDevicePropertyService.hpp"
#include "native/NativeFacebookPayments.hpp"
#include "native/NativeFacebookSDK.hpp"
#include "native/NativePlatformSupport.hpp"
#include "native/NativeStorageService.hpp"
#include "native/NativeTrackingService.hpp"
#include "native/OrvaneNativeContext.hpp"
#include "native/OrvaneNativeExtension.hpp"
#include "native/infrastructure/purchasing/AmazonPurchaseHandler.hpp"
#include "native/infrastructure/purchasing/OrvanePurchaseProcessor.hpp"
#include "native/infrastructure/purchasing/OrvanePurchaseService.hpp"
#include "native/infrastructure/purchasing/google/GoogleBillingAdapter.hpp"
#include "native/infrastructure/purchasing/google/inventory/GoogleInventoryProcessor.hpp"
#include "native/infrastructure/purchasing/google/inventory/InventoryLoader.hpp"
#include "native/infrastructure/purchasing/google/inventory/PurchaseConsumer.hpp"
#include "native/infrastructure/purchasing/google/inventory/PurchaseProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/GooglePurchaseProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/InitiatePurchaseProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/MakePurchaseProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/PostPurchaseInventoryProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/PrePurchaseInventoryProcessor.hpp"
#include "native/infrastructure/purchasing/ios/IosPurchaseHandler.hpp"
#include "webserver/OrvaneWebServer.hpp"
#include "webserver/PollingManager.hpp"
#include "webserver/RpcCommonLoaderRequestHandler.hpp"

namespace reelhaven {

using engine::addSingleton;

namespace {

// Registers exactly one IPurchaseHandler, so code that works with that interface does not have to
// know the store. The caller has already checked isMobile, and this function does not repeat the
// check. A platform added to PlatformEnum that counts as mobile needs a branch of its own here, or
// it ends up with the handler of the last branch.
void addPurchaseHandler(engine::Container& container, PlatformEnum platform)
{
    // Each branch names a different concrete class but the same interface, and only one branch
    // runs, so the three classes share number 86 in the list below.
    if (platform == PlatformEnum::ANDROID) {
        addSingleton<GooglePurchaseProcessor, IPurchaseHandler>(container);
    } else if (platform == PlatformEnum::AMAZON) {
        addSingleton<AmazonPurchaseHandler, IPurchaseHandler>(container);
    } else {
        // This branch takes every value other than ANDROID and AMAZON, not one named platform.
        // Because of the isMobile check in the caller, only mobile platforms get this far.
        addSingleton<IosPurchaseHandler, IPurchaseHandler>(container);
    }
}

}

// Handlers of one message run in the order of these lines, so each keeps its numbered place.
void addShellRegistrations(engine::Container& container, PlatformEnum platform)
{
    // clang-format off
    addSingleton<OrvaneNativeExtension>(container); // 1
    addSingleton<OrvaneMessageDispatcher>(container); // 2
    // The first of the lines with two types. To exchange an implementation, replace the first type
    // and keep the second as well as the place in the list, so that neither the users of the
    // general type nor the order of the handlers change.
    addSingleton<RuntimeJson, OrvaneJson>(container); // 3
    addSingleton<MaintenanceService>(container); // 4
    // ILogContextContributor is the one second type that comes back: ConfigurationService,
    // DeviceInformationService, PlayerService and TableService are registered with it at 5, 10, 51
    // and 52. It therefore stands for a group of services, unlike the other second types, which
    // each belong to a single registration on a given platform.
    addSingleton<ConfigurationService, ILogContextContributor>(container); // 5
    addSingleton<TimeService>(container); // 6
    // This line and those at 11, 12, 19, 64 and 106 pair a Native class with a general type. The
    // choice of the native implementation is made here, without a look at the platform argument.
    addSingleton<NativeTrackingService, TrackingService>(container); // 7
    addSingleton<MonitorService>(container); // 8
    addSingleton<ManagedPromiseFactory>(container); // 9
    addSingleton<DeviceInformationService, ILogContextContributor>(container); // 10
    addSingleton<NativeDevicePropertyService, DevicePropertyService>(container); // 11
    addSingleton<NativeStorageService, StorageService>(container); // 12
    addSingleton<SessionService>(container); // 13
    // The request types at 14, 15, 20 and 59 are singletons like the services. One object of each
    // serves the whole container, so anything such an object keeps between two calls is shared by
    // all of its users.
    addSingleton<AuthenticatedRequest>(container); // 14
    addSingleton<DefaultRequest>(container); // 15
    addSingleton<OrvaneHttpClient>(container); // 16
    addSingleton<OrvanePlainTextWebApi>(container); // 17
    addSingleton<InvitationTrackingService>(container); // 18
    addSingleton<NativeFacebookSDK, FacebookAPI>(container); // 19
    addSingleton<JsonRequest>(container); // 20
    addSingleton<OrvaneWebApi>(container); // 21
    addSingleton<BuddyGiftingStatusService>(container); // 22
    addSingleton<BuddyGiftingStatusTransformer, AsyncArrayTransformer>(container); // 23
    addSingleton<ExternalPlayerRegistrationStatusService>(container); // 24
    addSingleton<SymmetricalEncryptor>(container); // 25
    addSingleton<PlayerProviderLookupService>(container); // 26
    addSingleton<InvitationTextService>(container); // 27
    addSingleton<PlayerInformationService>(container); // 28
    addSingleton<PlayerRelationshipService>(container); // 29
    addSingleton<PollingManager, IPollingManager>(container); // 30
    addSingleton<Counter>(container); // 31
    addSingleton<ServerMessageParser>(container); // 32
    addSingleton<ServerMessageDispatcher>(container); // 33
    addSingleton<LightstreamerClientFactory>(container); // 34
    addSingleton<SubscriptionManager>(container); // 35
    addSingleton<OrvaneGameServer>(container); // 36
    addSingleton<ProductService>(container); // 37
    addSingleton<OrvaneLogContext>(container); // 38
    addSingleton<OrvaneRemoteLogger>(container); // 39
    addSingleton<TournamentService>(container); // 40
    addSingleton<PasswordService>(container); // 41
    addSingleton<AuthenticationFallbackService>(container); // 42
    addSingleton<InvitationService>(container); // 43
    addSingleton<GiftingNotificationService>(container); // 44
    addSingleton<GiftingService>(container); // 45
    addSingleton<RpcServiceStatus>(container); // 46
    addSingleton<NetworkMonitor, ConnectivityService>(container); // 47
    addSingleton<ManagedLightstreamerConnectionFactory, ManagedConnectionFactory>(container); // 48
    // No include above carries this type's name, because it comes in through one of the other
    // headers. The same holds for the success and failure handlers from 69 on, so an include that
    // looks unrelated may still be needed here.
    addSingleton<TransformingResultSetFactory>(container); // 49
    addSingleton<CommunicationService>(container); // 50
    addSingleton<PlayerService, ILogContextContributor>(container); // 51
    addSingleton<TableService, ILogContextContributor>(container); // 52
    addSingleton<OrvaneGameCommandSender, IGameCommandSender>(container); // 53
    addSingleton<GameCommandService>(container); // 54
    addSingleton<GameStatusPoller>(container); // 55
    addSingleton<FacebookService>(container); // 56
    addSingleton<BonusService>(container); // 57
    addSingleton<InternalPlayerStatisticsService, PlayerStatisticsService>(container); // 58
    addSingleton<BootstrapWithAutoLoginRequest>(container); // 59
    addSingleton<ConfigurationOverrides>(container); // 60
    addSingleton<ExternalEventMediator>(container); // 61
    addSingleton<ConfigurationLoader>(container); // 62
    addSingleton<ApplicationStatusPublisher>(container); // 63
    addSingleton<NativePlatformSupport, PlatformSupport>(container); // 64
    addSingleton<BootstrapService>(container); // 65
    // The purchasing types from here to 84 are registered on every platform, including those whose
    // names mention Google. Only the IPurchaseHandler at 86 depends on the platform.
    addSingleton<OrvanePurchaseService, IPurchaseService>(container); // 66
    addSingleton<InitiatePurchaseProcessor>(container); // 67
    addSingleton<GoogleBillingAdapter>(container); // 68
    // The two result handlers stand before the class they are named after, as they also do at 76
    // to 78 and at 81 to 83.
    addSingleton<PurchaseConsumerSuccessHandler>(container); // 69
    addSingleton<PurchaseConsumerFailureHandler>(container); // 70
    addSingleton<PurchaseConsumer>(container); // 71
    // Here the class comes first and its two result handlers follow at 73 and 74, the reverse of
    // the neighbouring groups. Moving the lines to make the groups look alike would change the
    // order in which message handlers run.
    addSingleton<PurchaseProcessor>(container); // 72
    addSingleton<PurchaseProcessorSuccessHandler>(container); // 73
    addSingleton<PurchaseProcessorFailureHandler>(container); // 74
    // The interface is specific to the Google purchase classes, so this registration is separate
    // from the IPurchaseService at 66 and from the platform's IPurchaseHandler at 86.
    addSingleton<OrvanePurchaseProcessor, IOrvaneGooglePurchaseProcessor>(container); // 75
    addSingleton<InventoryLoaderSuccessHandler>(container); // 76
    addSingleton<InventoryLoaderFailureHandler>(container); // 77
    addSingleton<InventoryLoader>(container); // 78
    addSingleton<GoogleInventoryProcessor>(container); // 79
    addSingleton<PrePurchaseInventoryProcessor>(container); // 80
    addSingleton<MakePurchaseProcessorSuccessHandler>(container); // 81
    addSingleton<MakePurchaseProcessorFailureHandler>(container); // 82
    addSingleton<MakePurchaseProcessor>(container); // 83
    addSingleton<PostPurchaseInventoryProcessor>(container); // 84
    addSingleton<PaymentsService>(container); // 85
    // On a platform that is not mobile, 86 to 88 are left out and the list goes from 85 straight
    // to 89. That makes 111 singletons instead of 114, and the later ones keep their labels and
    // their relative order. Code that runs on such a platform must not count on these three types
    // being in the container.
    if (isMobile(platform)) {
        addPurchaseHandler(container, platform); // 86
        addSingleton<OrvaneNativeContext>(container); // 87
        // Depends on isMobile alone, so it is registered on each mobile platform and not just when
        // the platform is AMAZON.
        addSingleton<AmazonAchievementPublisher>(container); // 88
    }
    // From here on the registrations are unconditional again. A singleton that every platform
    // needs belongs outside the block above.
    addSingleton<GlobalVars>(container); // 89
    addSingleton<ForceUpdateService>(container); // 90
    addSingleton<DocumentParsingService>(container); // 91
    addSingleton<GenericCommandHandler>(container); // 92
    addSingleton<RpcCommonLoaderRequestHandler>(container); // 93
    addSingleton<CommunityService, ICommunityService>(container); // 94
    addSingleton<GameStatusService, IGameStatusService>(container); // 95
    addSingleton<PromotionManager>(container); // 96
    addSingleton<SoundSettings>(container); // 97
    addSingleton<BalanceMediator>(container); // 98
    addSingleton<AppKiller>(container); // 99
    // The position matters for the start as well: messages that BootStrapper handles together with
    // a service further up, such as SessionService at 13, reach that service first.
    addSingleton<BootStrapper>(container); // 100
    addSingleton<RequestDialogResponseParser>(container); // 101
    addSingleton<AchievementMediator>(container); // 102
    addSingleton<OrvaneWebServer>(container); // 103
    addSingleton<BuddyRelationshipService>(container); // 104
    // The Android class is registered whatever the platform argument says, since the line stands
    // outside the mobile block and has no alternative.
    addSingleton<AndroidFacebookFriendInvitationHelper, FacebookFriendInvitationHelper>(container); // 105
    addSingleton<NativeFacebookPayments, FacebookPaymentsPlatformSupport>(container); // 106
    addSingleton<PlayNowOperation>(container); // 107
    addSingleton<ChatMediator>(container); // 108
    // The only line in this list that passes a creation mode. The others leave it to the default
    // of addSingleton, so dropping the argument would change when this mediator is created
    // relative to the rest.
    addSingleton<GiftingMediator>(container, engine::Creation::Lazy); // 109
    addSingleton<FacebookMediator>(container); // 110
    addSingleton<SupportMediator>(container); // 111
    addSingleton<MobileOverlayMediator>(container); // 112
    addSingleton<PushNotificationService>(container); // 113
    // The end of the list, and so the last in line for any message it shares with the singletons
    // above. A new singleton added below it would become 115 and run after all of them, which
    // leaves the existing order untouched.
    addSingleton<SpecialOfferMediator>(container); // 114
    // clang-format on
}

}
