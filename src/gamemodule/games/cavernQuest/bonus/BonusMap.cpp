/*
 * Slides a map in and out, lights up the destination of the coming round and finally turns into
 * the board of results. The constructor resolves the icon names and builds the pictures,
 * showNextDestination() runs once per introduction, and showResults() clears the route to make
 * room for the figures. Slides and route effects hang on separate lifetimes, so that one can be
 * cancelled without stopping the other. followResults() corrects figures that showResults() has
 * already set up.
 */
#include "gamemodule/games/cavernQuest/bonus/BonusMap.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "gamemodule/games/cavernQuest/bonus/RoundTypes.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/controlpanel/AnimatedNumber.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/OrvaneError.hpp"

#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

constexpr double CENTER_OF_THE_SCREEN = 0;
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr Seconds DESTINATION_STAY = 4s;
constexpr Seconds RESULTS_STAY = 6s;
constexpr Seconds DOT_TIME = 0.2s;

constexpr std::array<Point, BonusMap::DESTINATION_COUNT> ICON_PLACES{{{-280, 130}, {0, 0}, {280, 130}}};

/// To the second destination, and to the third.
constexpr std::array<std::array<Point, 4>, 2> ROUTES{{
    {{{-218, 34}, {-186, 4}, {-148, -12}, {-108, -12}}},
    {{{108, -12}, {148, -12}, {186, 4}, {218, 34}}},
}};

constexpr double RESULT_LINE_HEIGHT = 76;
constexpr double RESULT_WIDTH = 330;

// The map waits below the screen: a stage 768 high puts its centre at 1152.
double offTheScreen()
{
    return std::trunc(1.5 * GameArea::stageHeight());
}

/// A long figure shrinks to the width of the result lines.
void fitResult(AnimatedNumber& number)
{
    // A figure 440 wide gets 330 / 440 = 0.75. The larger of the two widths is the divisor, so a
    // short figure stays at 1 and a width of zero divides nothing by zero.
    number.applyScale(RESULT_WIDTH / std::max(number.finalWidth(), RESULT_WIDTH));
}

/// Dips, overshoots and settles.
Ease showAndHideEase()
{
    return ease::bezierChain({{0, -0.093, 0.08}, {0.08, 0.253, 0.692}, {0.692, 1.131, 1.036}, {1.036, 0.941, 1}});
}

std::string iconBaseOf(const std::vector<std::string>& order, std::size_t index)
{
    // An order that is too short ends in the same error as an unknown type, instead of reading
    // past its end.
    const std::string type = index < order.size() ? order[index] : "";
    const RoundType* known = findRoundType(type);
    if (!known) {
        throw OrvaneError(OrvaneErrorCodes::GENERIC_ERROR, "Bonus game " + type + " does not exist");
    }
    return std::string(known->iconBase);
}

}

BonusMap::BonusMap(const std::vector<std::string>& bonusRoundsOrder)
{
    // The names are resolved before the first picture is added, so a bad order throws early.
    for (std::size_t i = 0; i < DESTINATION_COUNT; ++i) {
        _destinations[i].iconBase = iconBaseOf(bonusRoundsOrder, i);
    }
    setName("bonusMap");
    setY(offTheScreen());
    addCentredPicture(*this, "bonus_map_opened");
    addCentredPicture(*this, "bonus_quest_text", {0, -214});
    _subTitle = addCentredPicture(*this, "text_avoidtraps", {0, -138});
    _routeDots = add<Sprite>();
    for (std::size_t i = 0; i < DESTINATION_COUNT; ++i) {
        auto& [iconBase, icon] = _destinations[i];
        icon = addCentredPicture(*this, iconBase + (i == 0 ? "_on" : "_off"), ICON_PLACES[i]);
        icon->setName("destination" + std::to_string(i));
    }
}

void BonusMap::show()
{
    // Drops a hide() that is still waiting from the last time, which would otherwise pull the map
    // away again.
    _slides.cancelAll();
    Tween(*this, SLIDE_TIME).fromTo(Y, offTheScreen(), CENTER_OF_THE_SCREEN).ease(showAndHideEase()).start(_slides);
}

void BonusMap::hide(Seconds delay)
{
    Tween(*this, SLIDE_TIME).to(Y, offTheScreen()).ease(showAndHideEase()).delay(delay).start(_slides);
}

void BonusMap::showNextDestination(std::size_t currentRoundNumber, bool playerIsObserver)
{
    _playerIsObserver = playerIsObserver;
    // The count of destinations revealed so far must reach the round: with none revealed, round 0
    // passes and round 1 is refused. The caller passes the length of the order for a type it
    // cannot find, and the upper limit catches that.
    if (_bonusGameRevealed < currentRoundNumber || currentRoundNumber >= DESTINATION_COUNT) {
        return;
    }
    // hide() cancels nothing, so it can be queued right behind show(), but the two must stay in
    // this order because show() clears the slides.
    show();
    hide(DESTINATION_STAY);
    _bonusGameRevealed = currentRoundNumber + 1;
    if (currentRoundNumber == 0) {
        reveal(0);
    } else {
        // The wait is as long as the slide, so the route starts once the map is in place.
        after(_route, 0.5s, [this, currentRoundNumber] { drawRouteTo(currentRoundNumber); });
    }
}

void BonusMap::drawRouteTo(std::size_t destination)
{
    // Stops the pulse of the previous destination, which may be caught between two sizes; the
    // tweens below bring the icons back to full size.
    _route.cancelAll();
    for (const Destination& each : _destinations) {
        Tween(*each.icon, 0.25s).to(SCALE, 1).start(_route);
    }
    Timeline dots(_route);
    // The first destination has no route, so destination 1 uses entry 0. Passing 0 here would make
    // at() throw.
    for (const Point place : ROUTES.at(destination - 1)) {
        const ImagePtr dot = addCentredPicture(*_routeDots, "bonus_map_dot", place);
        dot->setAlpha(0);
        dots.append(Tween(*dot, DOT_TIME).to(ALPHA, 1).fromTo(SCALE, 0.6, 1));
    }
    // Four dots of 0.2 seconds, one after another, take 0.8 seconds, so the destination follows
    // the last of them.
    after(_route, 1s, [this, destination] { reveal(destination); });
}

void BonusMap::reveal(std::size_t destination)
{
    const auto& [iconBase, icon] = _destinations.at(destination);
    // For an observer the icon pulses but does not change to its lit texture.
    if (!_playerIsObserver) {
        showCentred(*icon, AssetsManager::getTexture(iconBase + "_on"));
    }
    pulse(*icon, 0.8, _route);
}

void BonusMap::followResults(const std::string& bonusBank, const std::string& multiplier)
{
    for (const auto& [line, text] :
         {std::pair(&_resultLines[0], &bonusBank), std::pair(&_resultLines[1], &multiplier)}) {
        // A line that the results left out has no number and is not created now, and an empty text
        // leaves the older figure standing.
        if (!line->number || text->empty()) {
            continue;
        }
        line->text = *text;
        // Before its delay has passed, storing the text is enough, since the line reads it when it
        // appears.
        if (line->shown) {
            line->number->setTextWithoutAnimation(line->text);
            fitResult(*line->number);
        }
    }
}

void BonusMap::showResults(const std::string& bonusBank, const std::string& multiplier, const std::string& total)
{
    // The route's effects must stop before the dots they work on are disposed.
    _route.cancelAll();
    _subTitle->dispose();
    _routeDots->disposeChildren();
    double x = -170;
    for (const Destination& each : _destinations) {
        each.icon->setScale(0.75);
        each.icon->setPosition(x, 190);
        x += 170;
    }

    struct Line {
        std::string name;
        std::string text;
        Seconds delay;
    };
    double y = -110;
    const std::array lines{Line{"bonusbank", bonusBank, 0.8s}, Line{"multiplier", multiplier, 1.5s},
                           Line{"total", total, 2.2s}};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        if (!line.text.empty()) {
            addCentredPicture(*this, "text_" + line.name, {-170, y});
            const auto number = add<AnimatedNumber>(AnimatedNumber::CQ_YELLOW);
            number->setName(line.name);
            number->setPosition(190, y);
            _resultLines[index] = {number, line.text};
            // Captures the index and not the text, so that a change made by followResults() during
            // the delay is what appears.
            after(lifetime(), line.delay, [this, index] {
                ResultLine& shown = _resultLines[index];
                shown.shown = true;
                shown.number->animateInAndStay(shown.text, 0);
                fitResult(*shown.number);
            });
        }
        // Moves on even for a line left out, so the total stands at -110 + 2 * 76 = 42 in either
        // case.
        y += RESULT_LINE_HEIGHT;
    }
    show();
    hide(RESULTS_STAY);
}

}
