#pragma once

#include "games/trellion/mediators/GiftEvent.hpp"
#include "games/trellion/mediators/SocialMediator.hpp"
#include "infrastructure/social/AskAgain.hpp"
#include "infrastructure/util/PacedFetch.hpp"
#include "infrastructure/util/SameMomentAnswers.hpp"

#include <unordered_set>

namespace reelhaven {

class GiftingService;
class OrvaneMessageDispatcher;
class PlayerService;
struct PushUpdatesLostMessage;

/// Serves the gift views from the gifting service and the timed bonus. What follows from a gift, such as the new
/// balance, happens even if the view that asked is gone.
class GiftingMediator final : public SocialMediator {
public:
    GiftingMediator(GiftingService& gifting, BonusService& bonus, PlayerService& players,
                    OrvaneMessageDispatcher& dispatcher);
    static void wire(engine::Wiring<GiftingMediator>& wiring);

private:
    void onGiftingStatus(const GiftingStatusMessage& message);
    void onGiftReceived();
    void onUpdatesLost(const PushUpdatesLostMessage& message);

    /// Shows every view the gifts that the server holds now.
    engine::Promise<GiftLists> reloadGifts();
    void askForGiftsAgain();

    void sendGift(engine::Node& asker, const std::string& playerId);
    void answerGifts(engine::Node& asker);
    void answerGiftCount(engine::Node& asker);
    void collect(engine::Node& asker, const std::string& giftId, const std::string& giftType);
    void collectAppGift(engine::Node& asker, const AppToUserGift& gift);
    void answerRollOverTime(engine::Node& asker);
    void answerBonus(engine::Node& asker);
    void collectBonus(engine::Node& asker);

    /// Each kind in the order of expiry. Expired gifts are left out, and those of players acknowledged.
    engine::Promise<GiftLists> loadActiveGifts();

    /// Tells the server that a player's gift has expired, once in a run.
    void acknowledgeExpired(const std::string& giftId);

    GiftingService& _gifting;
    BonusService& _bonus;
    PlayerService& _players;
    OrvaneMessageDispatcher& _dispatcher;

    /// The news of a gift may have been among updates of the player's item that were lost, and a load that was refused
    /// is asked for again: both wait for the same whole list, so one fetch serves them, and its pause grows while the
    /// loads keep failing.
    PacedFetch _reload;
    AskAgain _bonusAgain;

    /// Each gift layer that is added to the stage asks for the bonus, and several are added at one moment when the
    /// textures come back: the status that one load brings answers them all.
    SameMomentAnswers<BonusStatus> _bonusAsks;

    /// Loads may end in another order than they began, and one that began earlier knows less: each view is given the
    /// list of the newest load that has ended.
    std::uint64_t _loadsBegun = 0;
    std::uint64_t _newestLoad = 0;
    GiftLists _newestGifts;

    /// A server may go on listing a gift that it was told has expired, and every load would tell it again: a week of
    /// gifts from thousands of buddies is thousands of requests at each load.
    std::unordered_set<std::string> _acknowledged;
};

}
