/*
 * Two hints that a round lays over its scene: picture words asking for a pick, and an arrow that
 * bounces at each option. Both start moving in their constructors, take no touches, and dispose
 * themselves once their exit tween ends. The prompt also leaves by its own timer, so its exit can
 * be asked for twice.
 */
#include "gamemodule/games/cavernQuest/bonus/RoundHints.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Timeline.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr double WORD_GAP = 36;
constexpr double LINE_HEIGHT = 110;
constexpr double PULSE_SCALE = 1.1;
constexpr Seconds PROMPT_STAY = 5s;
constexpr Seconds EXIT_TIME = 0.3s;

constexpr double BOUNCE_HEIGHT = 30;
constexpr Seconds BOUNCE_TIME = 0.3s;
constexpr int BOUNCES = 2;

/// Centred on x 0.
void addLine(Sprite& prompt, const std::vector<std::string_view>& names, double y)
{
    std::vector<ImagePtr> words;
    // Starts one gap below zero, as there is one gap fewer than words. Widths 100 and 200 give -36
    // + 136 + 236 = 336, so the line runs from -168 to 168, with its words centred at -118 and 68.
    double width = -WORD_GAP;
    for (const std::string_view name : names) {
        words.push_back(addCentredPicture(prompt, name));
        width += words.back()->width() + WORD_GAP;
    }
    double left = -width / 2;
    for (const ImagePtr& word : words) {
        word->setPosition(left + word->width() / 2, y);
        left += word->width() + WORD_GAP;
    }
}

}

RoundPrompt::RoundPrompt(const Words& words, Point sceneSize)
    : _sceneHeight(sceneSize.y)
{
    setName("prompt");
    setTouchable(false);
    setPosition(sceneSize.x / 2, words.y);
    double y = 0;
    for (const auto& line : words.lines) {
        addLine(*this, line, y);
        y += LINE_HEIGHT;
    }
    if (words.pulsing.empty()) {
        pulse(*this, PULSE_SCALE, lifetime());
    }
    for (const std::size_t index : words.pulsing) {
        // The words are this sprite's children in the order they were added, so an index runs on
        // from one line to the next.
        pulse(*children().at(index), PULSE_SCALE, lifetime());
    }
    setAlpha(0);
    Tween(*this, 0.5s).to(ALPHA, 1).delay(1.5s).start(lifetime());
    after(lifetime(), PROMPT_STAY, [this] { hide(); });
}

void RoundPrompt::hide()
{
    // The timer and a caller may both get here; only the first call starts the exit.
    if (std::exchange(_leaving, true)) {
        return;
    }
    const Rectangle box = bounds();
    const bool low = box.y + box.height / 2 > GameArea::DESIGNED_GAME_HEIGHT / 2;
    // A low prompt moves until its top edge meets the scene's bottom; a high one until its bottom
    // edge is at 0. With its top at 200 and a height of 220 it moves by -420.
    Tween(*this, EXIT_TIME)
        .by(Y, low ? _sceneHeight - box.y : -box.y - box.height)
        .ease(ease::quadIn)
        .onComplete([this] { dispose(); })
        .start(lifetime());
}

RoundArrow::RoundArrow(const std::vector<Point>& points, Style style)
{
    setName("arrow");
    setTouchable(false);
    const bool above = style == Style::Above;
    addPicture(*this, above ? "tomb_arrow" : "point_arrow")
        ->alignPivot(HAlign::Center, above ? VAlign::Bottom : VAlign::Top);
    // Needs at least one point, as `at` throws on an empty list.
    setPosition(points.at(0));

    Timeline loop(_bouncing);
    loop.repeat(Tween::FOREVER);
    for (const Point point : points) {
        // The jump to the next option comes between bounces: two of 0.6 seconds at one point, then
        // on.
        loop.append([this, point] { setX(point.x); });
        const double low = point.y + BOUNCE_HEIGHT;
        for (int bounce = 0; bounce < BOUNCES; ++bounce) {
            loop.append(Tween(*this, BOUNCE_TIME).fromTo(Y, point.y, low));
            loop.append(Tween(*this, BOUNCE_TIME).fromTo(Y, low, point.y).ease(ease::quadIn));
        }
    }
}

void RoundArrow::hide()
{
    // The bounce has a lifetime of its own, so it can stop here while the fade runs on the
    // sprite's.
    _bouncing.cancelAll();
    Tween(*this, EXIT_TIME).to(ALPHA, 0).ease(ease::quadIn).onComplete([this] { dispose(); }).start(lifetime());
}

}
