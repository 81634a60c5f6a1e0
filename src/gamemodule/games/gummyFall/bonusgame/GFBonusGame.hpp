#pragma once

#include "gamemodule/commands/BonusGameCommands.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"

#include <set>

namespace reelhaven {

class GFBall;
class GFBallsMachine;
class GFScoreBoard;
class GFSelectionPanel;
class GFSelectionPanelButton;
class PlayerFeedbackComponent;

/// What the game view knows when the selection opens.
struct GFBonusGameDetails {
    /// Whole seconds.
    int remainingTime = 0;

    /// How many slots the own player may pick.
    int luckyPositionAmount = 0;
    bool starPlayer = false;
    bool spectator = true;

    /// The star player comes first.
    std::vector<std::uint32_t> seatNumbers;
    std::vector<GizmoPtr> bonusPlayers;
};

/// The ball-machine bonus, about the middle of the stage: its players pick slots, and each is paid for the balls that
/// the server lets land in theirs.
class GFBonusGame final : public engine::Sprite {
public:
    static constexpr std::size_t MAX_PLAYERS = 5;
    static constexpr std::string_view BANNER_ICON = "capsule";
    static constexpr std::string_view BANNER_BACKGROUND = "gummyfall";

    GFBonusGame(TablePropertiesPtr tableProperties, std::shared_ptr<PlayerFeedbackComponent> playerFeedback);

    /// Opens the bonus. The callback comes when the results have been shown.
    void init(GFBonusGameDetails details, std::function<void()> onComplete);
    void onLuckyPositionSelected(double seatNumber, double option);

    /// Ends the selection and starts the draw, or leaves that until the bonus has been opened.
    void bonusGameResults(const std::vector<std::string>& balls, const std::vector<GFBonusGameSeatDetails>& results);

    void onShow();

    /// Also calls off what is left of the opening.
    void onHide();

    bool resoultsReceived() const { return _resultsReceived; }
    bool spectator() const { return !_details || _details->spectator; }

private:
    struct BorrowedGizmo {
        GizmoPtr gizmo;
        std::weak_ptr<Sprite> home;
    };

    void onDispose() override;

    /// The prizes of newer table properties, also on the balls that are out and on the rewards that they have given.
    void followTableProperties(TablePropertiesPtr tableProperties);
    GFScoreBoard* boardOfSeat(double seatNumber) const;
    void openSelection();
    void showRoleBanner();
    void borrowGizmos();
    void onSelected(std::size_t slot);
    void showPicks(const GFBonusGameSeatDetails& result);
    void releaseBall(const std::string& colour);
    void land(const std::shared_ptr<GFBall>& ball, const std::string& colour, GFSelectionPanelButton& slot);
    double prizeOf(const std::string& colour) const;
    void showResultScreen();

    TablePropertiesPtr _tableProperties;
    std::shared_ptr<PlayerFeedbackComponent> _playerFeedback;
    std::shared_ptr<GFBallsMachine> _machine;
    std::array<std::shared_ptr<GFScoreBoard>, MAX_PLAYERS> _boards;
    std::shared_ptr<GFSelectionPanel> _panel;
    engine::SpritePtr _gizmoLayer;

    /// None until `init`.
    std::optional<GFBonusGameDetails> _details;
    std::function<void()> _onComplete;
    std::vector<BorrowedGizmo> _borrowed;
    std::set<std::size_t> _ownLuckyPositions;

    /// Those released, with their colours.
    std::vector<std::pair<std::weak_ptr<GFBall>, std::string>> _balls;
    bool _resultsReceived = false;
    engine::ChildLifetime _opening{lifetime()};
};

}
