/*
 * Keeps one player's reward in step with the balls that land, and animates each landing. A landing
 * in a lucky slot raises the reward at once, while the figure on the board counts up to it only
 * after the ball and the gain have been shown. The colours that landed are remembered, so the
 * reward can be worked out again when the prizes change. The bonus bank has to be set before the
 * first landing, because each gain is a prize times the bank.
 */
#include "gamemodule/games/gummyFall/bonusgame/GFScoreBoard.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/tween/Timeline.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFBall.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFSelectionPanel.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/bonusGame/ScoreFigures.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/Animation.hpp"

#include <cmath>

namespace reelhaven {

using engine::Tween;

namespace {

constexpr double MARK_SIZE = 32;
constexpr double MARK_PITCH = 35;
constexpr double MARKS_Y = -42;

// Counted from a landing.
constexpr engine::Seconds GROWING = 0.5s;
constexpr engine::Seconds SETTLING = 0.3s;
constexpr engine::Seconds GAIN_SHOWN = 0.4s;

// Lets a tween drive the reward through its setter, so the text is rewritten at each step of the
// count.
constexpr engine::Property REWARD = engine::propertyOf<&GFScoreBoard::tweeningReward, &GFScoreBoard::setTweeningReward>;

// Whole amounts get a decimal too: "12" becomes "12.0", while a text that already has a point
// stays as it is.
std::string bankForm(double bank)
{
    const std::string text = ScoreFigures::format(bank);
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

// Drops the fraction: 2.7 shows as 2, but 2.9999999 shows as 3.
std::string rewardForm(double reward)
{
    // Sums of tenths fall a hair short of the whole number that they stand for.
    return ScoreFigures::format(std::trunc(reward + 1e-6));
}

TextFieldPtr addFigure(engine::Sprite& board, std::string_view icon, double y)
{
    addCentredPicture(board, icon, {-88, y});
    auto figure = addCentredText(board, RHFonts::COOPER, 44, {22, y - 5}, {180, 45});
    figure->setHAlign(engine::HAlign::Left);
    figure->setAutoScale(true);
    return figure;
}

}

GFScoreBoard::GFScoreBoard()
{
    setTouchable(false);
    addCentredPicture(*this, "gummy_result_plinth");
    for (std::size_t slot = 0; slot < GFSelectionPanel::BUTTON_COUNT; ++slot) {
        // Spreads the marks evenly about the middle: with six slots, x runs from 35 * -2.5 = -87.5
        // to 87.5.
        const double x = MARK_PITCH * (static_cast<double>(slot) - (GFSelectionPanel::BUTTON_COUNT - 1) / 2.0);
        _marks.push_back(addCentredPicture(*this, "gummy_smallslot_unselected", {x, MARKS_Y}));
    }
    _bankText = addFigure(*this, "gummy_bonusbank_icon", -2);
    _rewardText = addFigure(*this, "gummy_chip_icon", 39);
    _rewardText->setName("reward");
}

void GFScoreBoard::setBonusBank(double bank)
{
    _bonusBank = bank;
    _bankText->setText(bankForm(bank));
}

// Changes the picture only. Whether a landing counts is decided by the set given to
// `setLuckyPositions`.
void GFScoreBoard::setLuckyPosition(double slot)
{
    if (const auto index = engine::checkedIndex(slot, _marks.size())) {
        _marks[*index]->setTexture(AssetsManager::getTexture("gummy_smallslot_selected"));
    }
}

void GFScoreBoard::setLuckyPositions(const std::set<std::size_t>& slots)
{
    _luckyPositions = slots;
    for (const std::size_t slot : slots) {
        setLuckyPosition(static_cast<double>(slot));
    }
}

void GFScoreBoard::update(std::size_t slot, std::string_view colour, double prize)
{
    if (!_luckyPositions.contains(slot) || slot >= _marks.size()) {
        return;
    }
    showLanding(_marks[slot]->position(), colour, prize);

    // A prize of 0.5 with a bank of 20 gains 10. A gain of zero shows no number, but the colour is
    // still recorded below, as a newer prize may give it a worth.
    const double gain = prize * _bonusBank;
    if (gain > 0) {
        after(lifetime(), GROWING + SETTLING, [this, gain] {
            add<AnimatedNumber>(AnimatedNumber::GF_YELLOW)->animateInAndFade("+" + rewardForm(gain));
        });
    }
    _reward += gain;
    _landed.emplace_back(colour);
    // The count waits 0.5 + 0.3 + 0.4 = 1.2 seconds, until the gain has had its time, so the text
    // lags behind `_reward`.
    _count = Tween(*this, 0.6s).to(REWARD, _reward).delay(GROWING + SETTLING + GAIN_SHOWN).start(lifetime());
}

// Starts from zero, not from the old reward, so repeated changes of the prizes do not add up.
void GFScoreBoard::followPrizes(const std::function<double(std::string_view colour)>& prizeOf)
{
    double reward = 0;
    for (const std::string& colour : _landed) {
        reward += prizeOf(colour) * _bonusBank;
    }
    _reward = reward;
    // A count still to run would end on the older figure.
    _count.cancel();
    _count = Tween(*this, 0.6s).to(REWARD, _reward).start(lifetime());
}

void GFScoreBoard::setTweeningReward(double reward)
{
    _shownReward = reward;
    _rewardText->setText(rewardForm(reward));
}

void GFScoreBoard::showLanding(engine::Point mark, std::string_view colour, double prize)
{
    const AnimationPtr flash = addOneShot(*this, RHGameAssets::GF_SYMBOL_FX, mark);
    const auto ball = add<engine::Image>();
    showCentred(*ball, AssetsManager::findTexture(GFBall::textureNameOf(colour)));
    ball->setPosition(mark);
    // Never below the mark's size, so a narrow picture is not enlarged at the start and one
    // without width does not lead to a division by zero.
    const double naturalSize = std::max(ball->width(), MARK_SIZE);

    const TextFieldPtr label = addCentredText(*this, RHFonts::COOPER, 24, mark, {2 * MARK_SIZE, MARK_SIZE});
    label->setText(engine::numberToText(prize));

    engine::Timeline landing(lifetime());
    for (Node* node : std::initializer_list<Node*>{flash.get(), ball.get()}) {
        // A ball 64 wide starts at 32 / 64 = 0.5, grows to its full size and settles at 33 / 64,
        // just over the size of the mark.
        node->setScale(MARK_SIZE / naturalSize);
        landing.insert(0s, Tween(*node, GROWING).to(SCALE, 1));
        landing.insert(GROWING, Tween(*node, SETTLING).to(SCALE, (MARK_SIZE + 1) / naturalSize));
    }
    landing.insert(0s, Tween(*label, GROWING).to(SCALE, 2.5));
    // The label removes itself once faded, whereas the ball stays on the mark.
    landing.insert(GROWING, Tween(*label, 0.1s).to(ALPHA, 0).onComplete([label] { label->dispose(); }));
}

}
