#pragma once

#include "engine/display/Sprite.hpp"
#include "games/slots/commands/WheelCommands.hpp"
#include "games/slots/data/ITableProperties.hpp"

namespace reelhaven {

class BonusArrow;
class BonusGameComplete;
class BonusWheel;
class ISlotsGizmo;
class Leaderboard;

/// The wheel-of-fortune round. It borrows the winners' gizmos, spins the wheel to the server's stop, shows what each
/// has won and ends with the own result.
class BonusGameComponent final : public engine::Sprite {
public:
    explicit BonusGameComponent(const ITableProperties& tableProperties);

    /// The wheel type may be empty. Winners on seats that the table does not have are left out. The callback comes
    /// after the result, and is the moment for the leaderboard to take its gizmos back.
    void init(std::shared_ptr<Leaderboard> leaderboard, std::string_view wheelType, std::uint32_t chairSeat,
              WheelOfFortuneSpunCommand result, std::function<void()> onComplete);

    /// Slides the wheel in, and plays the round.
    void showBonusWheel();
    void hideBonusWheel();

private:
    void onDispose() override;

    /// What the round shows of the table's properties follows a newer set of them.
    void followTableProperties(const ITableProperties& tableProperties);

    /// Null if the player has no part in the round.
    const BonusRoundWinData* ownWin() const;
    void gatherPlayers();
    void borrow(ISlotsGizmo& gizmo, engine::Point place);
    void showArrow(std::size_t winner);
    void spinWheel();
    void showScoreboard(std::size_t winner);
    void lightArrows();
    void complete();

    std::vector<BonusWheelType> _wheelTypes;
    std::shared_ptr<Leaderboard> _leaderboard;
    WheelOfFortuneSpunCommand _result;
    std::function<void()> _onComplete;
    std::shared_ptr<BonusWheel> _wheel;
    engine::SpritePtr _gizmoLayer;
    std::shared_ptr<BonusGameComplete> _resultScreen;

    /// In the order of the edge winners.
    std::vector<std::shared_ptr<BonusArrow>> _arrows;
    bool _playerTakesPart = false;
};

}
