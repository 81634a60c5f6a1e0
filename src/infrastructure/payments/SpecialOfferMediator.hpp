#pragma once

#include "engine/container/Service.hpp"

#include <string>

namespace reelhaven {

class GlobalVars;
class PaymentsService;
class StorageService;
struct BetPlacedCommand;
struct ProductDetailsMessage;

/// Offers one package in a popup of its own: in the lobby to seasoned players, and at a table when the chips run low.
/// An offer counts as made when its price is asked for, whether or not the app store answers.
class SpecialOfferMediator final : public engine::Service {
public:
    static constexpr const char* LOBBY_OFFER_PRODUCT_ID = "slots_usd3_buys_25k_p400";
    static constexpr const char* SPIN_OFFER_PRODUCT_ID = "slots_usd3_buys_25k_p400";
    /// The least time between two offers of a kind, in milliseconds.
    static constexpr double LOBBY_OFFER_OCCURRENCE = 82'800'000;
    static constexpr double SPIN_OFFER_OCCURRENCE = 82'800'000;
    static constexpr int NUMBER_OF_LINES = 20;
    /// Chips are low when they cover no more spins than this.
    static constexpr int SPIN_LIMIT = 20;
    static constexpr const char* LOBBY_OFFER_TIMESTAMP = "lobby_offer_timestamp";
    static constexpr const char* SPIN_OFFER_TIMESTAMP = "spin_offer_timestamp";

    SpecialOfferMediator(PaymentsService& payments, StorageService& storage, GlobalVars& globalVars);

    static void wire(engine::Wiring<SpecialOfferMediator>& wiring);

    void showLobbyOffer(int level);

private:
    void onBetPlacedCommand(const BetPlacedCommand& bet);
    void onProductDetails(const ProductDetailsMessage& message);
    bool isDue(const std::string& timestampKey, double occurrence) const;
    void makeOffer(const std::string& productId, const std::string& timestampKey);

    PaymentsService& _payments;
    StorageService& _storage;
    GlobalVars& _globalVars;
};

}
