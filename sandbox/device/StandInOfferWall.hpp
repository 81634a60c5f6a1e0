/*
 * Plays the SDK's side of an offer wall by emitting its signals on the next frame, never inside
 * the call, so callers meet the same asynchronous order as with a real service. Requests for
 * content always succeed, and what the client did is kept in public fields for tests to read.
 */
#pragma once

#include "engine/core/Loop.hpp"
#include "engine/runtime/extensions/OfferWallSdk.hpp"

namespace sandbox {

/// An offer wall that shows nothing. Tests emit what the player does on the `shown` placement themselves.
class StandInOfferWall final : public engine::OfferWallSdk, private engine::Owner {
public:
    void connect(const std::string&, const Options&) override
    {
        // The flag is read on the next frame, so a test may still change it right after connect().
        engine::nextFrame(lifetime(), [this] { (refusesConnection ? connectFailed : connectSucceeded).emit(); });
    }

    void setUserId(const std::string& id) override { userId = id; }

    void requestCurrencyBalance() override
    {
        engine::nextFrame(lifetime(), [this] { currency.emit({.type = "balance", .currencyName = "chips"}); });
    }

    PlacementPtr createPlacement(const std::string& name) override
    {
        auto placement = std::make_shared<Placement>();
        placement->name = name;
        return placement;
    }

    void requestContent(const PlacementPtr& placement) override
    {
        // The lambda holds a share of the placement, which keeps it alive until both signals are
        // out, even if the caller drops it.
        engine::nextFrame(lifetime(), [placement] {
            placement->requestSucceeded.emit();
            placement->contentReady.emit();
        });
    }

    bool isContentAvailable(const Placement&) const override { return true; }

    void showContent(const PlacementPtr& placement) override
    {
        // Set at once, so `shown` is already valid when contentShown is emitted a frame later.
        shown = placement;
        engine::nextFrame(lifetime(), [placement] { placement->contentShown.emit(); });
    }

    void completeActionRequest(const std::string& requestId) override { completedRequests.push_back(requestId); }

    bool refusesConnection = false;
    std::string userId;
    PlacementPtr shown;
    std::vector<std::string> completedRequests;
};

}
