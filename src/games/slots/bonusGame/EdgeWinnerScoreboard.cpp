#include "games/slots/bonusGame/EdgeWinnerScoreboard.hpp"

#include "engine/tween/Timeline.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/slots/Pieces.hpp"

namespace reelhaven {

using engine::Tween;

namespace {

constexpr std::uint32_t LAST_SEAT_ON_THE_RIGHT = 4;
constexpr engine::Point BAR_SIZE{100, 35};
constexpr int TEXT_SIZE = 25;

/// From the middle of the board's panel to the start of a bar's text.
constexpr double TEXT_START = -42;

constexpr engine::Property WINNINGS =
    engine::propertyOf<&EdgeWinnerScoreboard::winnings, &EdgeWinnerScoreboard::setWinnings>;

}

EdgeWinnerScoreboard::EdgeWinnerScoreboard(const BonusRoundWinData& win, std::function<void()> onShown)
{
    setName("scoreboard" + std::to_string(win.seatNumber));
    const bool isLeftBoard = win.seatNumber <= LAST_SEAT_ON_THE_RIGHT;
    const double middle = isLeftBoard ? 55 : 83;
    const engine::Point centre =
        addPicture(*this, isLeftBoard ? "scoreboard_left" : "scoreboard_right")->bounds().center();
    setPivot(centre.x, centre.y);

    _bonusBankText = ScoreFigures::addAmount(*this, {middle + TEXT_START, 6, BAR_SIZE.x, BAR_SIZE.y}, TEXT_SIZE,
                                             ScoreFigures::BONUS_BANK_LILAC);
    _multiplierNumber = add<AnimatedNumber>(AnimatedNumber::RH_YELLOW);
    _multiplierNumber->setPosition(middle, centre.y);
    _winningsText = ScoreFigures::addAmount(*this, {middle + TEXT_START, 81, BAR_SIZE.x, BAR_SIZE.y}, TEXT_SIZE,
                                            ScoreFigures::CHIPS_GOLD);
    _sheen = add<Animation>(RHGameAssets::BONUS_STAT_PANEL_SHEEN);
    _sheen->setScale(1.05);
    _sheen->setX(middle);
    _sheen->setLooping(false);

    setBonusBank(win.bonusAmount);
    setMultiplier(win.bonusMultiplier);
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
    _sheen->setY(bar.y() + BAR_SIZE.y / 2);
    _sheen->playByName("stat_sheen");
}

}
