/*
 * Lays out one board and starts its whole show from the constructor. The seat number picks the
 * layout, and the setters fill in the figures while the board is still transparent. A timeline
 * then fades it in, counts the winnings up through setWinnings and calls back at 2s. One sheen
 * animation serves both bars and is moved to the right one before it plays.
 */
#include "games/slots/bonusGame/EdgeWinnerScoreboard.hpp"

#include "engine/tween/Timeline.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/slots/Pieces.hpp"

namespace reelhaven {

using engine::Tween;

namespace {

// Seat numbers up to this one take LEFT_BOARD, higher ones RIGHT_BOARD. NO_SEAT is the largest
// number there is, so it would take RIGHT_BOARD.
constexpr std::uint32_t LAST_SEAT_ON_THE_RIGHT = 4;
constexpr engine::Point BAR_SIZE{88, 35};
constexpr int TEXT_SIZE = 25;

/// Where a board has its figures.
struct Layout {
    std::string_view picture;
    double multiplierX;

    /// Clear of the gizmo, which overlaps the board on a 4:3 screen.
    double amountsX;
};

constexpr Layout LEFT_BOARD{"scoreboard_left", 55, 22};
constexpr Layout RIGHT_BOARD{"scoreboard_right", 83, 26};

constexpr engine::Property WINNINGS =
    engine::propertyOf<&EdgeWinnerScoreboard::winnings, &EdgeWinnerScoreboard::setWinnings>;

}

EdgeWinnerScoreboard::EdgeWinnerScoreboard(const BonusRoundWinData& win, std::function<void()> onShown)
{
    setName("scoreboard" + std::to_string(win.seatNumber));
    const Layout& layout = win.seatNumber <= LAST_SEAT_ON_THE_RIGHT ? LEFT_BOARD : RIGHT_BOARD;
    const engine::Point centre = addPicture(*this, layout.picture)->bounds().center();
    setPivot(centre.x, centre.y);

    _bonusBankText = ScoreFigures::addAmount(*this, {layout.amountsX, 6, BAR_SIZE.x, BAR_SIZE.y}, TEXT_SIZE,
                                             ScoreFigures::BONUS_BANK_LILAC);
    _multiplierNumber = add<AnimatedNumber>(AnimatedNumber::RH_YELLOW);
    _multiplierNumber->setPosition(layout.multiplierX, centre.y);
    _winningsText = ScoreFigures::addAmount(*this, {layout.amountsX, 81, BAR_SIZE.x, BAR_SIZE.y}, TEXT_SIZE,
                                            ScoreFigures::CHIPS_GOLD);
    _sheen = add<Animation>(RHGameAssets::BONUS_STAT_PANEL_SHEEN);
    _sheen->setScale(1.05);
    // The middle of the bars: 22 + 44 = 66 on LEFT_BOARD, 26 + 44 = 70 on RIGHT_BOARD.
    _sheen->setX(layout.amountsX + BAR_SIZE.x / 2);
    _sheen->setLooping(false);

    setBonusBank(win.bonusAmount);
    setMultiplier(win.bonusMultiplier);
    // The tween to totalAmount names no start and counts from this value, so it is set before the
    // timeline is built.
    setWinnings(0);
    setAlpha(0);
    engine::Timeline(lifetime())
        .insert(0s, Tween(*this, 0.25s).to(ALPHA, 1))
        .insert(0.25s, [this] { playSheenOver(*_bonusBankText); })
        .insert(0.75s, Tween(*this, 0.5s).to(WINNINGS, win.totalAmount))
        .insert(1.25s, [this] { playSheenOver(*_winningsText); })
        .insert(2s, std::move(onShown));
}

void EdgeWinnerScoreboard::setBonusBank(double amount)
{
    _bonusBank = amount;
    _bonusBankText->setText(ScoreFigures::format(amount));
}

void EdgeWinnerScoreboard::setMultiplier(double multiplier)
{
    _multiplier = multiplier;
    ScoreFigures::showMultiplier(*_multiplierNumber, multiplier, 0.5);
}

void EdgeWinnerScoreboard::setWinnings(double amount)
{
    _winnings = amount;
    _winningsText->setText(ScoreFigures::format(amount));
}

void EdgeWinnerScoreboard::playSheenOver(const TextFieldOrvane& bar)
{
    // The bonus bank bar at 6 gives 6 + 17.5 = 23.5, the winnings bar at 81 gives 98.5.
    _sheen->setY(bar.y() + BAR_SIZE.y / 2);
    _sheen->playByName("stat_sheen");
}

}
