#pragma once

#include "engine/core/Clock.hpp"
#include "engine/display/Color.hpp"
#include "gamemodule/games/cavernQuest/bonus/RoundHints.hpp"
#include "games/slots/data/Seats.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"

#include <array>

namespace reelhaven {

class ButtonOrvane;
class SandClockCountdown;
struct NumberStyle;

using SeatGizmos = std::array<GizmoPtr, SEAT_COUNT>;

/// As the server sent them, unchecked.
using SeatNumbers = std::vector<std::int32_t>;

struct RoundPlayers {
    SeatGizmos gizmos;
    std::optional<std::size_t> playerSeatNumber;
    SeatNumbers participants;
};

struct RoundResults {
    double losingMultiplier = 0;
    double winningMultiplier = 0;
    bool lastRound = false;
    bool playerIsWinner = false;
    bool isPlayerParticipating = false;

    bool playerIsLoser() const { return isPlayerParticipating && !playerIsWinner; }
};

/// What sets one round's scene apart, but for its props.
struct RoundScene {
    /// Left halves. The dressing lies over the background, which several rounds share.
    std::string_view background;
    engine::Color tint = engine::WHITE;
    /// How far the background's mirrored half reaches over the first: some rounds' halves meet edge to edge.
    double backgroundOverlap = 0;
    std::string_view dressing;

    /// The options stand this far apart, about the middle.
    std::size_t optionCount = 2;
    double optionPitch = 0;

    RoundPrompt::Words prompt;
    double arrowPitch = optionPitch;
    double arrowY = 0;
    RoundArrow::Style arrowStyle = RoundArrow::Style::Above;
    std::string_view introSound;
};

/// One elimination round: every participant picks an option, and those on the losing one are out. It draws in scene
/// units from the background's top left corner, and has its pivot in the middle.
///
/// The gizmos are borrowed. The next round or the leaderboard may take them at any time, and a round leaves alone
/// those that it no longer holds.
class CQBonusRound : public engine::Sprite {
public:
    void notifyRoundHasBegun(engine::Seconds timeRemaining = engine::Seconds(4));

    /// A seat that the table does not have, or an option that the round does not have, is ignored.
    void notifySelectionWasMade(std::int32_t seatNumber, std::int32_t option);
    void notifyRoundResults(std::int32_t losingOption, const RoundResults& results);

    /// Multipliers that newer table properties give. Those still to be shown show these.
    void followMultipliers(double losingMultiplier, double winningMultiplier);
    void notifyBonusGameComplete();

protected:
    static constexpr double SOUND_VOLUME = 0.7;
    static constexpr engine::Seconds INTRO_DELAY{1};

    CQBonusRound(RoundPlayers players, RoundScene scene);

    void setUp() override;
    void onDispose() override;

    /// Adds the props, the options' hit areas and `_gizmoHolder`, in drawing order.
    virtual void createScene() = 0;

    /// Where one of the gizmos on an option stands, in scene units. By default they form a row below it.
    virtual engine::Point getGizmoIdealPosition(std::size_t seat, std::size_t option, std::size_t indexInGroup,
                                                std::size_t groupSize) const;

    /// What holds the gizmos that stand on an option or, for none, those that travel.
    virtual Sprite& getGizmoHolder(std::optional<std::size_t> option);
    virtual void highlightSelection(std::size_t option) = 0;

    /// Plays the outcome on the scene, and ends with `conclude`.
    virtual void showRoundResults(std::size_t losingOption, const RoundResults& results) = 0;

    /// After the delay: the losers vanish, the multipliers pop up, and a participant is told the outcome.
    void conclude(engine::Seconds delay, std::optional<std::size_t> losingOption, const RoundResults& results);
    void screenShake();

    /// Adds the hit area of the next option, from the left.
    void addOption(Sprite& parent, engine::Point centre, engine::Point size);

    void playSoundAfter(engine::Seconds delay, std::string_view key, double volume = SOUND_VOLUME);

    /// The common sound of a win or of a loss. A spectator hears neither.
    void playResultSoundAfter(engine::Seconds delay, const RoundResults& results);

    double optionX(std::size_t option) const { return spreadX(option, _scene.optionPitch); }
    const RoundPlayers& players() const { return _players; }

    /// Of the scene.
    const engine::Point _centre;
    const engine::SpritePtr _gizmoHolder = engine::make<Sprite>();

private:
    double spreadX(std::size_t option, double pitch) const;

    /// Null if somebody else has taken it.
    ISlotsGizmo* heldGizmo(std::size_t seat) const;
    std::vector<std::size_t> seatsOn(std::size_t option) const;

    void setupGizmos();
    void returnToRow(std::size_t seat);
    void rearrangeGizmos(std::size_t option);
    void moveGizmoToPoint(std::size_t seat, engine::Point target, std::size_t option);
    void createHints();
    void addCountdown();
    void setOptionsEnabled(bool enabled);
    void selectOption(std::size_t option);
    void showSelection(std::size_t seat, std::size_t option);
    void removeLosers(std::size_t option);
    void showMultiplier(engine::Seconds delay, std::size_t option, bool winning, const NumberStyle& style);
    void showOutcome(bool playerIsWinner);

    RoundPlayers _players;
    RoundScene _scene;

    /// Of the newest properties, once the round has its results.
    double _losingMultiplier = 0;
    double _winningMultiplier = 0;
    bool _allowedToPlay = false;
    bool _serverConfirmedOwnSelection = false;
    std::array<std::optional<std::size_t>, SEAT_COUNT> _seatSelections;
    std::array<engine::Point, SEAT_COUNT> _gizmoStartPositions;

    std::vector<std::shared_ptr<ButtonOrvane>> _options;
    std::shared_ptr<SandClockCountdown> _countdown;
    std::shared_ptr<RoundPrompt> _prompt;
    std::shared_ptr<RoundArrow> _arrow;
    engine::NodePtr _outcome;
};

}
