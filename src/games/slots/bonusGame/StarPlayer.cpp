/*
 * Counts up three figures in turn, bonus bank, multiplier and winnings, by tweening the panel's
 * own properties. Each step of a tween therefore goes through a setter, which stores the value and
 * renews the text on screen. The two bars grow for their count and shrink back after it.
 */
#include "games/slots/bonusGame/StarPlayer.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/tween/Timeline.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/slots/bonusGame/ScoreFigures.hpp"

namespace reelhaven {

using engine::propertyOf;
using engine::Tween;

namespace {

constexpr double GROWN = 1.25;

/// A long multiplier would run into the bars, so it stands a little above them.
constexpr engine::Point MULTIPLIER_PLACE{10, -52};

constexpr engine::Property BONUS_BANK = propertyOf<&StarPlayer::bonusBank, &StarPlayer::setBonusBank>;
constexpr engine::Property MULTIPLIER = propertyOf<&StarPlayer::multiplier, &StarPlayer::setMultiplier>;
constexpr engine::Property WINNINGS = propertyOf<&StarPlayer::winnings, &StarPlayer::setWinnings>;

}

StarPlayer::StarPlayer()
    : _animation(add<Animation>(RHGameAssets::BONUS_STAR_PLAYER))
    , _bonusBankBoard(add<StarPlayerScoreboard>(StarPlayerScoreboard::BONUS_BANK_TYPE))
    , _multiplierNumber(add<AnimatedNumber>(AnimatedNumber::RH_YELLOW))
    , _chipsBoard(add<StarPlayerScoreboard>(StarPlayerScoreboard::CHIPS_TYPE))
{
    setName("starPlayerPanel");
    _animation->setLooping(false);
    _animation->playByIndex(0);
    // Started and stopped at once, so the animation stands still until playWinningAnimation plays
    // it by name.
    _animation->stop();
    _bonusBankBoard->setX(-146);
    _multiplierNumber->setPosition(MULTIPLIER_PLACE);
    _chipsBoard->setX(162);
}

void StarPlayer::playWinningAnimation(const BonusRoundWinData& win, std::function<void()> onComplete)
{
    // The bonus bank's bar is back at normal size at 1.1s, just as the multiplier starts. The bank
    // counts on from the value it has, the other two from 0. The winnings are final at 2.7s and
    // stand until the callback at 6s.
    engine::Timeline(lifetime())
        .insert(0s, Tween(*_bonusBankBoard, 0.3s).to(SCALE, GROWN))
        .insert(0s, Tween(*this, 0.6s).to(BONUS_BANK, win.bonusAmount))
        .insert(0.8s, Tween(*_bonusBankBoard, 0.3s).to(SCALE, 1))
        .insert(1.1s, [this] { _animation->playByName("star_player"); })
        .insert(1.1s, Tween(*this, 0.5s).fromTo(MULTIPLIER, 0, win.bonusMultiplier))
        .insert(1.9s, Tween(*_chipsBoard, 0.5s).to(SCALE, GROWN))
        .insert(2.1s, Tween(*this, 0.6s).fromTo(WINNINGS, 0, win.totalAmount))
        .insert(3s, Tween(*_chipsBoard, 0.3s).to(SCALE, 1))
        .insert(6s, std::move(onComplete));
}

void StarPlayer::setBonusBank(double amount)
{
    _bonusBank = amount;
    _bonusBankBoard->setAmount(ScoreFigures::format(amount));
}

void StarPlayer::setMultiplier(double multiplier)
{
    // Kept whole, so a count to 5 passes through figures such as x1 and x2 and does not show
    // fractions.
    _multiplier = engine::toUint32(multiplier);
    ScoreFigures::showMultiplier(*_multiplierNumber, _multiplier, 0.55);
}

void StarPlayer::setWinnings(double amount)
{
    _winnings = amount;
    _chipsBoard->setAmount(ScoreFigures::format(amount));
}

}
