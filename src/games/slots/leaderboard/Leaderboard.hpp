#pragma once

#include "engine/display/Image.hpp"
#include "engine/tween/Timeline.hpp"
#include "games/slots/data/Seats.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"

#include <array>
#include <vector>

namespace engine {
class Scroller;
}

namespace reelhaven {

class LeaderboardTimer;
class StaticGizmoInLeaderboard;
struct PlayerData;

/// What a machine chooses of its leaderboard.
struct LeaderboardSkin {
    double gizmoOffsetX;
    double backgroundAlpha;
    double staticGizmoX = 5;

    std::string_view backgroundImage = "leaderboard_gradient";
    std::string_view clockFaceTextureName = "sp_timer_main";
    std::string_view clockBackgroundImage = "roundedrectangle9";
    std::string_view clockFxAnimationName = "timer";
    std::string_view clockNumbersAnimationName = "numbers";
};

/// The scrolling column of the table's seats, in the order of their standing.
class Leaderboard : public engine::Sprite {
public:
    /// By seat number.
    using Gizmos = std::array<GizmoPtr, SEAT_COUNT>;

    static constexpr double STATIC_GIZMO_Y = 640;

    /// A seat that the table does not have is ignored.
    void respondOnPlayerJoined(const PlayerData& player);
    void respondOnPlayerLeft(std::size_t seatNumber);
    void respondOnSpinComplete();
    void respondOnSeatedInBonusGame() { sortWithAnimation(); }

    /// Between these two the order stands still, and bonus games may borrow gizmos.
    void respondBonusGameBegin(bool hideRank = true, bool hideScatterCounter = true);
    void respondBonusGameEnd();
    /// Closes the gaps that the borrowed gizmos have left.
    void updateLeaderboardInBonusGame();

    void playFirstTo20ScatterSymbolsAnimation(const std::string& playerId);
    /// Dims everybody else for a few seconds.
    void dimLeaderboard(const std::vector<std::string>& playerIds);

    /// The clock runs from the first call, and the second brings it into view.
    void startLeaderboardTimer(double initialMillis, double remainingMillis);
    void showLeaderboardTimer();

    /// The own gizmo as the player sees it, which may be the pinned copy.
    ISlotsGizmo& getPlayerGizmo() const;
    /// Null if that player has no seat.
    GizmoPtr getGizmoByPlayerId(std::string_view playerId) const;
    const Gizmos& gizmos() const { return _gizmos; }
    /// 0 until the player has joined.
    std::size_t playerSeatNumber() const { return _ownSeat.value_or(0); }

protected:
    Leaderboard(const LeaderboardSkin& skin, Gizmos gizmos, std::shared_ptr<StaticGizmoInLeaderboard> staticGizmo);

    template <typename MachineGizmo>
    static Gizmos makeGizmos()
    {
        Gizmos made;
        for (GizmoPtr& gizmo : made) {
            gizmo = engine::make<MachineGizmo>();
        }
        return made;
    }

    void onDispose() override;

private:
    ISlotsGizmo& ownGizmo() const { return *_gizmos[playerSeatNumber()]; }
    engine::Point slotPosition(int rank) const;
    void buildList();

    Gizmos standings() const;
    void sortWithAnimation();
    void sortAtOnce();
    void swapRanks(ISlotsGizmo& rising, ISlotsGizmo& falling);
    void onSwapStarted(ISlotsGizmo& rising, ISlotsGizmo& falling);
    void updateScatterCounters();

    void refreshStaticGizmo();
    void updateStaticGizmoVisibility();
    void onFrame();

    void onScrollStart();
    void onScrollComplete();
    void scrollToTop();
    void slideClock(double clockY, double listY);
    void hideLeaderboardTimer();

    LeaderboardSkin _skin;
    Gizmos _gizmos;
    std::optional<std::size_t> _ownSeat;
    bool _sortingEnabled = true;
    bool _sortPending = false;
    bool _inBonusGame = false;
    /// How far down the first slot stood on the previous frame.
    double _listOffset = 0;
    /// Every animated sort appends its swaps to those that still wait.
    engine::Timeline _sortTimeline{lifetime()};

    engine::ImagePtr _background;
    std::shared_ptr<engine::Scroller> _list;
    std::shared_ptr<LeaderboardTimer> _clock;
    std::shared_ptr<StaticGizmoInLeaderboard> _staticGizmo;
};

}
