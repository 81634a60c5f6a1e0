/*
 * Gives code outside the container's wiring a static way to reach the application's shared
 * objects. An accessor with a body here looks its object up by type in the container that is
 * current at the time of the call, and hands back a reference. Nothing is stored in between, so
 * the class has no state of its own, and callers need no Services object to use it.
 */
#pragma once

#include "engine/container/Container.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"

namespace reelhaven {

/// The running application's singletons, for the code that the container does not wire: views, popups and the
/// `getInstance` objects. A service takes its collaborators in its constructor instead.
///
/// An accessor declares its class in place (`class Name&`), so that this header depends on none of them.
class Services final : public engine::Service {
public:
    // Looks this class up in the container like any other service. The accessors below are static
    // and do not go through it.
    static Services& instance() { return context().get<Services>(); }
    static engine::Container& context() { return engine::Container::current(); }

    /// Where a view registers its message handlers, with its own lifetime.
    static engine::MessageBus& bus() { return context().bus(); }
    // Needs no "class" in its return type, because the dispatcher's header is included above.
    static OrvaneMessageDispatcher& dispatcher() { return context().get<OrvaneMessageDispatcher>(); }

    // Core
    static class GlobalVars& globalVars() { return context().get<GlobalVars>(); }
    // The "class" in the return type declares the name in namespace reelhaven, not inside
    // Services, if it is not known yet. A misspelt name would therefore declare a new class
    // instead of being reported as unknown, and a class from another namespace cannot be
    // introduced this way. The type may still be incomplete here, so a caller includes the
    // service's own header before using the result.
    static class ConfigurationService& configurationService() { return context().get<ConfigurationService>(); }
    static class ConnectivityService& connectivityService() { return context().get<ConnectivityService>(); }
    // SessionService keeps the session key in this store, so a write under its key name changes
    // whether a session counts as active.
    static class StorageService& storageService() { return context().get<StorageService>(); }
    // Its values are optional, so callers need an answer for none; the chip catalogue, for
    // example, falls back to "$" when there is no currency code.
    static class DevicePropertyService& devicePropertyService() { return context().get<DevicePropertyService>(); }
    static class SoundSettings& soundSettings() { return context().get<SoundSettings>(); }
    static class OrvaneJson& orvaneJson() { return context().get<OrvaneJson>(); }
    static class ManagedPromiseFactory& promiseFactory() { return context().get<ManagedPromiseFactory>(); }
    static class PushNotificationService& pushNotificationService();

    // Server communication
    static class SessionService& sessionService() { return context().get<SessionService>(); }
    static class OrvaneHttpClient& httpClient() { return context().get<OrvaneHttpClient>(); }
    // Requests are started with a lifetime, as ProductService does with its own, next to the
    // handlers for the answer and the failure.
    static class OrvaneWebApi& orvaneWebApi() { return context().get<OrvaneWebApi>(); }
    static class OrvaneGameServer& gameServer() { return context().get<OrvaneGameServer>(); }
    static class CommunicationService& communicationService() { return context().get<CommunicationService>(); }
    static class TableService& tableService() { return context().get<TableService>(); }
    static class GameCommandService& gameCommandService() { return context().get<GameCommandService>(); }
    static class GameStatusPoller& gameStatusPoller() { return context().get<GameStatusPoller>(); }
    // Declared with "struct" to match the kind of type it names, unlike its neighbours.
    static struct RpcServiceStatus& rpcServiceStatus() { return context().get<RpcServiceStatus>(); }
    // The lookup is by the interface, so the container has to know the object under IServerSender
    // and not just under its concrete class.
    static class IServerSender& serverSender() { return context().get<IServerSender>(); }

    // Accounts
    static class ForceUpdateService& forceUpdateService() { return context().get<ForceUpdateService>(); }
    static class MaintenanceService& maintenanceService() { return context().get<MaintenanceService>(); }
    static class BootstrapService& bootstrapService() { return context().get<BootstrapService>(); }
    // The service can be had while nobody is logged in, but its player is null then, so check
    // hasPlayer() before following player().
    static class PlayerService& playerService() { return context().get<PlayerService>(); }
    static class PlayerStatisticsService& playerStatisticsService() { return context().get<PlayerStatisticsService>(); }
    static class InternalPlayerStatisticsService& internalPlayerStatisticsService()
    {
        return context().get<InternalPlayerStatisticsService>();
    }
    static class PasswordService& passwordService() { return context().get<PasswordService>(); }
    static class AuthenticationFallbackService& authenticationFallbackService()
    {
        return context().get<AuthenticationFallbackService>();
    }
    static class BonusService& bonusService() { return context().get<BonusService>(); }
    static class FacebookAPI& facebookAPI() { return context().get<FacebookAPI>(); }
    static class LoginService& loginService();
    static class RegistrationService& registrationService();

    // Game
    static class PlayNowOperation& playNowOperation() { return context().get<PlayNowOperation>(); }
    static class IComponentFactory& componentFactory() { return context().get<IComponentFactory>(); }
    static class SupportMediator& supportMediator() { return context().get<SupportMediator>(); }

    // Store
    static class ProductService& productService() { return context().get<ProductService>(); }
    static class PaymentsService& paymentsService() { return context().get<PaymentsService>(); }
    // Also looked up by its interface, the one that adds requestProductDetails to plain
    // purchasing. The result of makePurchase is an optional promise, which has to be tested before
    // handlers are attached, since none means that no purchase was started.
    static class IPurchaseHandler& purchaseHandler() { return context().get<IPurchaseHandler>(); }
    static class SpecialOfferMediator& specialOfferMediator() { return context().get<SpecialOfferMediator>(); }
    static class FyberAdsSDK& fyberAds();
    static class TapjoyAdsSDK& tapjoyAds();

    // Social
    static class BuddyService& buddyService() { return context().get<BuddyService>(); }
    static class BuddyRelationshipService& buddyRelationshipService()
    {
        return context().get<BuddyRelationshipService>();
    }
    static class BuddyGiftingStatusService& buddyGiftingStatus() { return context().get<BuddyGiftingStatusService>(); }
    static class GiftingService& giftingService() { return context().get<GiftingService>(); }
    static class InvitationService& invitationService() { return context().get<InvitationService>(); }
    static class FacebookService& facebookService() { return context().get<FacebookService>(); }
    static class BuddyMediator& buddyMediator() { return context().get<BuddyMediator>(); }
    static class ChatMediator& chatMediator() { return context().get<ChatMediator>(); }
    static class FacebookMediator& facebookMediator() { return context().get<FacebookMediator>(); }
    static class GiftingMediator& giftingMediator() { return context().get<GiftingMediator>(); }
};

}
