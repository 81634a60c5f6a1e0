/*
 * Builds two pages of the game's help: the pay table, with a box for each symbol and its payouts,
 * and the win lines, with a small grid for each line. Both makers fill a page with row sprites,
 * put boxes made by addBoxButton into them, and set where the first row stands. Whatever moves is
 * stored in the page's showSteps, which hold references to nodes inside the rows and so must not
 * be run once those are gone.
 */
#include "gamemodule/games/common/howToPlay/HowToPlayPages.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/tween/Timeline.hpp"
#include "gamemodule/games/common/howToPlay/HowToPlayStyle.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/config/IGameConfig.hpp"
#include "games/slots/winlines/WinLine.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

constexpr double BOX_MARGIN = 2;
/// The rows stand this far below the middle, which leaves room for the tabs.
constexpr double ROWS_OFFSET = 40;
constexpr int TEXT_SIZE = 30;

constexpr double PAYOUT_BOX_SIZE_X = 416;
constexpr double PAYOUT_BOX_SIZE_Y = 110;
constexpr std::size_t SYMBOL_ANIMATION = 3;
constexpr double SYMBOL_SCALE = 0.56;
/// A style's text offset counts from a line that sits this much too high.
constexpr double TEXT_LIFT = 6;
constexpr Color COUNT_COLOR = 0x4CFF80;

constexpr std::size_t WINLINE_COLUMNS = 4;
constexpr std::size_t WINLINE_ROWS = 5;
constexpr double WINLINE_BOX_SIZE_X = 208;
constexpr double WINLINE_BOX_SIZE_Y = 124.8;
constexpr double WINLINE_SUB_BOX_INACTIVE_SCALE = 0.5;
constexpr double WINLINE_SUB_BOX_ACTIVE_SCALE = 1.5;
constexpr double GRID_SHARE = 0.86;
// The dots take up 86 percent of the box inside its margins, that is 175.44 by about 103.89,
// divided among the reels and the rows.
constexpr Point CELL{(WINLINE_BOX_SIZE_X - 2 * BOX_MARGIN) * GRID_SHARE / REEL_COUNT,
                     (WINLINE_BOX_SIZE_Y - 2 * BOX_MARGIN) * GRID_SHARE / ROW_COUNT};

struct SymbolPayouts {
    std::uint32_t code;
    std::vector<Payout> payouts;
    // Decides the order on the page and is not shown. It stays 0 for the wheel symbol.
    double value = 0;
};

// Gathers the payouts by symbol and puts the symbol with the highest sum first. The sort is
// stable, so symbols of equal value keep the order in which the table first names them.
std::vector<SymbolPayouts> symbolsByValue(const ITableProperties& properties)
{
    std::vector<SymbolPayouts> symbols;
    for (const Payout& payout : properties.payouts()) {
        auto symbol = std::ranges::find(symbols, payout.symbolCode, &SymbolPayouts::code);
        if (symbol == symbols.end()) {
            symbol = symbols.insert(symbol, {.code = payout.symbolCode});
        }
        // Inserting at the front turns the table's order round within each symbol.
        symbol->payouts.insert(symbol->payouts.begin(), payout);
        if (payout.symbolCode != properties.wheelSymbol() && std::isfinite(payout.payoutAmount)) {
            // The sum is cut to a whole number after every step, not once at the end: 2.5 and then
            // 1.5 give 2 and then 3, not 4.
            symbol->value = std::trunc(symbol->value + payout.payoutAmount);
        }
    }
    std::ranges::stable_sort(symbols, std::greater{}, &SymbolPayouts::value);
    return symbols;
}

TextFieldPtr addText(Sprite& parent, const HowToPlayStyle& style, const Rectangle& box, std::string_view text)
{
    TextFieldPtr field = parent.add<TextFieldOrvane>(style.font, box.width, box.height, TEXT_SIZE, false);
    field->setPosition(box.x, box.y);
    field->setVAlign(VAlign::Center);
    field->setTouchable(false);
    field->setText(text);
    return field;
}

void addPayoutLines(Sprite& box, double width, const std::vector<Payout>& payouts, const HowToPlayStyle& style)
{
    // The lines share the height inside the margins: three payouts get 106 / 3, about 35.3 each. A
    // symbol is only listed because of a payout, so the count is never 0 here.
    const double lineHeight = (PAYOUT_BOX_SIZE_Y - 2 * BOX_MARGIN) / static_cast<double>(payouts.size());
    double top = BOX_MARGIN + 1 + style.textOffsetY - TEXT_LIFT;
    for (const Payout& payout : payouts) {
        addText(box, style, {width / 2 - 76, top, 44, lineHeight}, "x" + std::to_string(payout.numSymbols))
            ->setColor(COUNT_COLOR);
        addText(box, style, {width / 2 - 32, top, width / 2, lineHeight},
                ": Bet x " + numberToText(payout.payoutAmount));
        top += lineHeight;
    }
}

// The symbol plays the same clip when its box is triggered and when the page's show step runs.
void addSymbol(HowToPlayPage& page, ButtonOrvane& box, double width, const std::string& animationFile)
{
    Animation& symbol = *box.content().add<Animation>(animationFile);
    symbol.setPosition(width / 2 - 138, PAYOUT_BOX_SIZE_Y / 2);
    symbol.setScale(SYMBOL_SCALE);
    symbol.setTouchable(false);
    box.on(TRIGGERED, symbol.lifetime(), [&symbol] { symbol.playByIndex(SYMBOL_ANIMATION); });
    page.showSteps.emplace_back([&symbol](Lifetime&) { symbol.playByIndex(SYMBOL_ANIMATION); });
}

// Measured from the middle of the box, with the whole grid moved 3 to the right.
Point cellCentre(std::size_t reel, std::size_t row)
{
    return {(static_cast<double>(reel) - (REEL_COUNT - 1) / 2.0) * CELL.x + 3,
            (static_cast<double>(row) - (ROW_COUNT - 1) / 2.0) * CELL.y};
}

/// Returns the dots that lie on the line.
PerReel<Node*> addDots(Sprite& box, const WinLineData& line, Color color)
{
    PerReel<Node*> active{};
    for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
        for (std::size_t row = 0; row < ROW_COUNT; ++row) {
            const ImagePtr dot = addCentredPicture(box, "roundedrectangle", cellCentre(reel, row));
            dot->setColor(color);
            dot->setScale(WINLINE_SUB_BOX_INACTIVE_SCALE);
            // The line's row must be below ROW_COUNT; otherwise this reel's entry stays null, and
            // popDot is later handed a null dot.
            if (row == line.layout[reel]) {
                active[reel] = dot.get();
            }
        }
    }
    return active;
}

// The path goes through one dot per reel and runs on level for one cell beyond the first and the
// last. Both outer points are entered twice, which makes REEL_COUNT + 4 anchors.
std::vector<Point> anchorsOf(const WinLineData& line)
{
    std::vector<Point> anchors(2, cellCentre(0, line.layout.front()) - Point{CELL.x, 0});
    for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
        anchors.push_back(cellCentre(reel, line.layout[reel]));
    }
    anchors.insert(anchors.end(), 2, anchors.back() + Point{CELL.x, 0});
    return anchors;
}

/// A patch of the box's colour keeps the number readable where the ribbon ends beneath it.
void addLineNumber(Sprite& box, std::size_t number, const HowToPlayStyle& style)
{
    constexpr Point CORNER{WINLINE_BOX_SIZE_X / 2 - BOX_MARGIN - 4, WINLINE_BOX_SIZE_Y / 2 - BOX_MARGIN - 3};
    constexpr double PATCH_HEIGHT = 31;

    const double width = number < 10 ? 20 : 35;
    const Rectangle patch{CORNER.x - width + 2, CORNER.y - PATCH_HEIGHT, width, PATCH_HEIGHT};
    addNineSlice(box, "roundedrectangle9", ROUNDED_RECTANGLE_GRID, patch)->setColor(style.colorRoundedRect);
    addText(box, style, patch, std::to_string(number))->center();
}

// Bound to the dot and not to the showing, so a pop that has begun still returns to the resting
// scale if the showing ends.
void popDot(Node& dot)
{
    Timeline(dot.lifetime())
        .append(Tween(dot, 0.125s).fromTo(Node::SCALE, WINLINE_SUB_BOX_INACTIVE_SCALE, WINLINE_SUB_BOX_ACTIVE_SCALE))
        .append(Tween(dot, 0.125s).to(Node::SCALE, WINLINE_SUB_BOX_INACTIVE_SCALE).ease(ease::quadIn));
}

void addWinLineBox(HowToPlayPage& page, std::size_t index, const WinLineData& line, const HowToPlayStyle& style)
{
    constexpr Rectangle AREA{-WINLINE_BOX_SIZE_X / 2, -WINLINE_BOX_SIZE_Y / 2, WINLINE_BOX_SIZE_X, WINLINE_BOX_SIZE_Y};
    // The boxes fill the columns from top to bottom: index 7 goes to column 1, row 2, and its
    // centre to x = (1 - 1.5) * 208 = -104.
    const std::size_t column = index / WINLINE_ROWS;
    Sprite& box = *page.rows[index % WINLINE_ROWS]->add<Sprite>();
    box.setName("winLine" + std::to_string(index + 1));
    box.setX((static_cast<double>(column) - (WINLINE_COLUMNS - 1) / 2.0) * WINLINE_BOX_SIZE_X);
    addBoxButton(box, AREA, BOX_MARGIN, style.colorRoundedRect)->setScaleWhenDown(1);

    PerReel<Node*> dots = addDots(box, line, style.colorWinlineDots);
    // The first half of the lines is drawn from the left and the rest from the right, so the dots
    // are reversed to pop in the ribbon's direction.
    const bool fromLeft = index < WINLINE_COUNT / 2;
    if (!fromLeft) {
        std::ranges::reverse(dots);
    }
    WinLine& ribbon = *box.add<WinLine>(anchorsOf(line), fromLeft, line.texture, style.winlineThickness);
    ribbon.setName("ribbon");

    addLineNumber(box, index + 1, style);

    // The first and the last line start together, and the two in the middle come last.
    const Seconds delay = 0.875s + 0.05s * static_cast<double>(fromLeft ? index : WINLINE_COUNT - 1 - index);
    // The ribbon goes back to nothing first, so that each showing draws it anew.
    page.showSteps.emplace_back([&ribbon, dots, delay](Lifetime& showing) {
        ribbon.setAnimatedFraction(0);
        Tween(ribbon, 0.5s).to(WinLine::ANIMATED_FRACTION, 1).delay(delay).start(showing);
        // The dots start 0.1 s ahead of the ribbon and follow each other at the same interval: for
        // index 0 at 0.775 s, 0.875 s and so on.
        for (Seconds start = delay - 0.1s; Node * dot : dots) {
            after(showing, start, [dot] { popDot(*dot); });
            start += 0.1s;
        }
    });
}

}

// Sets the symbols two to a row, the left box ending and the right one beginning at x 0.
HowToPlayPage makePayTablePage(const ITableProperties& properties, const IGameConfig& config,
                               const HowToPlayStyle& style)
{
    HowToPlayPage page{.rowHeight = PAYOUT_BOX_SIZE_Y};
    const std::vector<SymbolPayouts> symbols = symbolsByValue(properties);
    for (std::size_t index = 0; index < symbols.size(); ++index) {
        const bool left = index % 2 == 0;
        if (left) {
            page.rows.push_back(make<Sprite>());
        }
        // An odd symbol at the end has no neighbour, so its box takes both columns, 832 wide.
        const double width = left && index + 1 == symbols.size() ? 2 * PAYOUT_BOX_SIZE_X : PAYOUT_BOX_SIZE_X;
        const auto box = addBoxButton(*page.rows.back(), {left ? -PAYOUT_BOX_SIZE_X : 0, 0, width, PAYOUT_BOX_SIZE_Y},
                                      BOX_MARGIN, style.colorRoundedRect);
        box->setName("payout" + std::to_string(index + 1));

        const std::string symbolName = config.symbolName(toInt32(symbols[index].code));
        // A symbol without a name in the config still gets its box and payouts, but no animation.
        if (!symbolName.empty()) {
            addSymbol(page, *box, width, config.animationPrefix + symbolName);
        }
        addPayoutLines(box->content(), width, symbols[index].payouts, style);
    }
    // These boxes hang down from their row's origin, so the whole height is halved: five rows
    // start at 40 - 550 / 2 = -235.
    page.firstRowY = ROWS_OFFSET - static_cast<double>(page.rows.size()) * PAYOUT_BOX_SIZE_Y / 2;
    return page;
}

HowToPlayPage makeWinLinesPage(const IGameConfig& config, const HowToPlayStyle& style)
{
    static_assert(WINLINE_COLUMNS * WINLINE_ROWS == WINLINE_COUNT);

    // Here the boxes are centred on their rows, so only the four steps between the rows count: 40
    // - 4 * 124.8 / 2 = -209.6.
    HowToPlayPage page{.firstRowY = ROWS_OFFSET - (WINLINE_ROWS - 1) * WINLINE_BOX_SIZE_Y / 2,
                       .rowHeight = WINLINE_BOX_SIZE_Y};
    // Calls make once per row, so that each row is a sprite of its own.
    std::generate_n(std::back_inserter(page.rows), WINLINE_ROWS, make<Sprite>);
    for (std::size_t index = 0; index < WINLINE_COUNT; ++index) {
        addWinLineBox(page, index, config.winlines[index], style);
    }
    return page;
}

std::shared_ptr<ButtonOrvane> addBoxButton(Sprite& parent, const Rectangle& area, double margin, Color color)
{
    auto button = parent.addChild(Services::componentFactory().getButton(area.width, area.height, "blank"));
    button->setPosition(area.x, area.y);
    // In the button's own coordinates, which start at its corner. The margin comes off every side,
    // so boxes that touch show a gap of twice the margin.
    const Rectangle inside = Rectangle{0, 0, area.width, area.height}.inflated(-margin);
    addNineSlice(button->content(), "roundedrectangle9", ROUNDED_RECTANGLE_GRID, inside)->setColor(color);
    addNineSlice(button->content(), "paytable_box_rim", RIM_GRID, inside);
    return button;
}

}
