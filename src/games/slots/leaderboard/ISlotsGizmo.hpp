#pragma once

#include "engine/core/Text.hpp"
#include "engine/display/Sprite.hpp"

#include <string>
#include <string_view>

namespace reelhaven {

/// The tile of one seat at the table. The leaderboard owns it, and bonus games borrow it.
class ISlotsGizmo : public engine::Sprite {
public:
    /// A seat's role in a bonus game. The leaderboard sorts them in this order.
    enum BonusSeat : unsigned { BONUSGAME_STARPLAYER = 0, BONUSGAME_PARTICIPENT = 1, BONUSGAME_NONE = 999 };

    static constexpr int NO_RANK = -1;

    virtual BonusSeat bonusWheelSeat() const = 0;
    virtual void setBonusWheelSeat(BonusSeat role) = 0;

    /// None empties the seat.
    virtual const engine::OptionalText& playerID() const = 0;
    virtual void setPlayerID(const engine::OptionalText& id) = 0;
    virtual const engine::OptionalText& playerName() const = 0;
    virtual void setPlayerName(const engine::OptionalText& name) = 0;

    /// A new count shows at the next `updateScatterCounter`.
    virtual int scatterCount() const = 0;
    virtual void setScatterCount(int count) = 0;

    /// Counted from 0.
    virtual int rank() const = 0;
    virtual void setRank(int rank) = 0;

    virtual bool vacant() const = 0;
    virtual void setVacant(bool vacant) = 0;
    virtual bool me() const = 0;
    virtual void setMe(bool me) = 0;
    virtual bool touchBlocked() const = 0;
    virtual void setTouchBlocked(bool blocked) = 0;

    bool isStarPlayerInBonusRound() const { return bonusWheelSeat() == BONUSGAME_STARPLAYER; }
    bool isParticipantInBonusRound() const { return bonusWheelSeat() == BONUSGAME_PARTICIPENT; }

    /// Stops the gizmo's tweens and puts it on top of the container, where it keeps its place on the screen.
    virtual void changeParent(engine::Sprite& container) = 0;

    virtual void respondBonusGameBegin(bool hideRank, bool hideScatterCounter) = 0;
    virtual void respondBonusGameEnd() = 0;
    virtual void playFirstTo20ScatterSymbolsAnimation() = 0;
    virtual void excludeFromBonusRound() = 0;
    virtual void playSeatedAnimation() = 0;
    virtual void updateScatterCounter() = 0;
    virtual void updateFrame() = 0;
    /// Only for a machine that has several kinds of wheel. The others throw an OrvaneError.
    virtual void setBonusGameType(std::string_view wheelType, int qualifierCount) = 0;
    virtual void onTextureLoss() = 0;
    /// Takes the other's player, name, count and rank.
    virtual void replicateState(const ISlotsGizmo& source) = 0;
    virtual void setDimmedMode(bool dimmed) = 0;
    virtual std::string toString() const = 0;
};

using GizmoPtr = std::shared_ptr<ISlotsGizmo>;

}
