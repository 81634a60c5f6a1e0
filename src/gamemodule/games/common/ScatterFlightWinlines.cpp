/*
 * Sends a copy of each visible scatter symbol from its place on the reels to the player's gizmo.
 * playScatterSymbolAnimations puts the copies into the popups' layer and starts them one after
 * another; animateScatterSymbols times a flight, and moveTowardsGizmo steers it afresh at each
 * update. A copy disposes itself at the end, and onDispose removes those still in the air.
 */
#include "gamemodule/games/common/ScatterFlightWinlines.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Timeline.hpp"
#include "games/slots/reels/ReelStrip.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/spriter/Animation.hpp"

#include <algorithm>

namespace reelhaven {

using namespace std::chrono_literals;
using engine::Seconds;
using engine::Tween;

namespace {

constexpr std::size_t FLIGHT_CLIP = 3;
constexpr Seconds STAGGER{0.1};
constexpr Seconds PAUSE{0.1};
constexpr Seconds FLIGHT_TIME{1};

/// The scatter counter, in the gizmo's coordinates.
constexpr engine::Point TARGET{90, 10};

double flightScale(double factor)
{
    return GameArea::scaleX() * 0.45 * factor;
}

}

void ScatterFlightWinlines::playScatterSymbolAnimations(const PlayerGizmoLookup& getPlayerGizmo)
{
    _getPlayerGizmoFunction = getPlayerGizmo;
    PopupManager& popups = PopupManager::getInstance();
    Sprite* layer = popups.parent();
    if (!getPlayerGizmo || !layer) {
        return;
    }
    // Symbols that finished an earlier flight leave expired entries, which would otherwise pile up
    // with each call.
    std::erase_if(_flyingSymbols, [](const auto& symbol) { return symbol.expired(); });

    // Each symbol goes in at the index the popups had, which pushes them up, so that it lies
    // beneath them.
    const std::size_t belowPopups = layer->childIndex(popups).value_or(0);
    Seconds delay{};
    for (const auto& [strip, index] : visibleScatterSymbols()) {
        const AnimationPtr symbol = Animation::getAnimation(strip.symbolsOnStage()[index]->symbolName());
        symbol->setName("flyingScatter");
        symbol->setTouchable(false);
        symbol->setLooping(true);
        symbol->playByIndex(FLIGHT_CLIP);
        anchorScatterSymbol(*symbol);
        symbol->setPosition(strip.getGlobalSymbolPosition(index));
        symbol->setScale(flightScale(_reelsConfig.reelsScale));
        layer->addChildAt(symbol, belowPopups);
        _flyingSymbols.push_back(symbol);

        after(symbol->lifetime(), delay, [this, &flying = *symbol] { animateScatterSymbols(flying); });
        delay += STAGGER;
    }
}

void ScatterFlightWinlines::animateScatterSymbols(Animation& symbol)
{
    // The start includes the pause, so that the share is 0 when the tween begins and 1 after
    // FLIGHT_TIME.
    const auto move = [this, &symbol, start = engine::now() + PAUSE] {
        moveTowardsGizmo(symbol, std::clamp((engine::now() - start) / FLIGHT_TIME, 0.0, 1.0));
    };
    engine::Timeline(symbol.lifetime())
        .insert(PAUSE, Tween(symbol, FLIGHT_TIME).onUpdate(move))
        .insert(PAUSE, Tween(symbol, 0.2s).to(SCALE, flightScale(1.45)).ease(engine::ease::linear))
        .insert(PAUSE + 0.2s, Tween(symbol, 0.2s).to(SCALE, flightScale(0.55)).ease(engine::ease::linear))
        .append(Tween(symbol, 0.1s).to(SCALE, flightScale(0.2)).to(ALPHA, 0.2).ease(engine::ease::linear))
        .append([&symbol] { symbol.dispose(); });
}

void ScatterFlightWinlines::moveTowardsGizmo(Animation& symbol, double share) const
{
    // The gizmo is looked up at every step, since the leaderboard re-sorts while the symbols fly.
    if (const Node* gizmo = _getPlayerGizmoFunction ? _getPlayerGizmoFunction() : nullptr) {
        // The share applies to the distance still left, not to the whole, so the symbol gathers
        // speed: from 100 away, a share of 0.1 leaves 90, and 0.2 after it leaves 72. A share of 1
        // lands on the target.
        symbol.setPosition(symbol.position() + (gizmo->localToGlobal(TARGET) - symbol.position()) * share);
    }
}

void ScatterFlightWinlines::onDispose()
{
    for (const auto& flying : _flyingSymbols) {
        if (const AnimationPtr symbol = flying.lock()) {
            symbol->dispose();
        }
    }
    WinlinesComponent::onDispose();
}

}
