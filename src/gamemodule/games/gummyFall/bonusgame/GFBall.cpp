/*
 * Moves and draws a ball, either as one of the crowd in the machine or as a drawn one that carries
 * a prize. In the crowd, update() advances a place and a speed in three dimensions, and moveTo()
 * turns the place into position, size and shade. A drawn ball is instead moved by tweens through
 * BALL_X and BALL_Y and gets its text from setPrize(). Both ways go through the same setters,
 * which keep the place and the picture in step.
 */
#include "gamemodule/games/gummyFall/bonusgame/GFBall.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Text.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "infrastructure/goodies/MathsUtils.hpp"
#include "infrastructure/services/Services.hpp"

#include <cmath>

namespace reelhaven {
namespace {

constexpr double OUTER_RADIUS = GFBall::BALL_MACHINE_OUTER_COLLISION_RADIUS;
constexpr double INNER_RADIUS = 0.95 * OUTER_RADIUS;
constexpr double BALL_MACHINE_FAN_POSITION_Y = 0.5 * OUTER_RADIUS;

// Units a second, downwards.
constexpr double BALL_MACHINE_GRAVITY_SCALE = 4000;
// Used as speeds, not forces: update() assigns a value from this range to the vertical speed, and
// negative is upwards.
constexpr double BALL_MACHINE_FAN_FORCE_MIN_Y = -1500;
constexpr double BALL_MACHINE_FAN_FORCE_MAX_Y = -2000;
constexpr double BALL_SPEED_MIN = 500;
constexpr double BALL_SPEED_MAX = 600;

constexpr double BALLL_LUMINOSITY_MIN = 0.5;
constexpr double BALLL_LUMINOSITY_MAX = 1;
constexpr double BALL_SCALE_MIN = 0.3;
constexpr double BALL_SCALE_MAX = 0.6;

/// Balls larger than this count as equally near, or the front of the heap would flicker.
constexpr double BALL_SCALE_SORT_MAX = (BALL_SCALE_MIN + BALL_SCALE_MAX) * 0.6;

constexpr engine::Color SHADOW_COLOUR = 0x3A0A30;

engine::Random& sharedRandom()
{
    return Services::context().get<engine::Random>();
}

}

constinit const engine::Property GFBall::BALL_X = engine::propertyOf<&GFBall::ballX, &GFBall::setBallX>;
constinit const engine::Property GFBall::BALL_Y = engine::propertyOf<&GFBall::ballY, &GFBall::setBallY>;

// The texture's name is initialised before the image that reads it, so the two members must keep
// their order. The random direction has no negative part here, and its vertical part is then
// replaced, so a new ball shoots up from the bottom of the sphere.
GFBall::GFBall(std::string_view colour)
    : _random(sharedRandom())
    , _textureName(textureNameOf(colour))
    , _image(add<engine::Image>(AssetsManager::findTexture(_textureName)))
{
    setTouchable(false);
    _image->alignPivot();
    _speed = getRandomDirection(0) * _random.between(BALL_SPEED_MIN, BALL_SPEED_MAX);
    _speed.y = _random.between(BALL_MACHINE_FAN_FORCE_MIN_Y, BALL_MACHINE_FAN_FORCE_MAX_Y);
}

std::string GFBall::textureNameOf(std::string_view colour)
{
    return "ball_" + engine::toLowerCase(colour);
}

std::string_view GFBall::getRandomColor()
{
    // Red stands twice and so comes up in two of six cases. The views point at literals, which
    // outlive the call.
    constexpr std::array<std::string_view, 6> COLORS{"yellow", "orange", "purple", "red", "red", "blue"};
    return COLORS[sharedRandom().below(COLORS.size())];
}

// Works on the scale, which setBallZ() derives from the depth. The cap is 0.54, so 0.5 sorts
// behind 0.58, while 0.58 and 0.6 are equal.
int GFBall::compare(const Node& a, const Node& b)
{
    const double first = std::min(a.scaleX(), BALL_SCALE_SORT_MAX);
    const double second = std::min(b.scaleX(), BALL_SCALE_SORT_MAX);
    return first < second ? -1 : first > second ? 1 : 0;
}

void GFBall::setPrize(double prize)
{
    // The labels are made at the first prize, so balls of the crowd carry none. The first is the
    // shadow, 3 lower than the one added over it; later calls only change size and text.
    if (_labels.empty()) {
        _labels.push_back(addCentredText(*this, RHFonts::GF_BONUS_GAME, 35, {0, 3}, {115, 60}));
        _labels.front()->setColor(SHADOW_COLOUR);
        _labels.push_back(addCentredText(*this, RHFonts::GF_BONUS_GAME, 35, {0, 0}, {115, 60}));
    }
    for (const TextFieldPtr& label : _labels) {
        label->setFontSize(prize >= 1000 ? 24 : prize >= 100 ? 30 : 35);
        // Cuts the fraction off instead of rounding, so 99.9 is shown as 99, in the size for two
        // digits.
        label->setText(engine::numberToText(std::trunc(prize)));
    }
}

// Tries a step and takes it back if it would leave the sphere. From y = 140 with a speed of 600, a
// step of 0.02 s leads to 152, beyond 148: the ball stays at 140, its speed is mirrored about the
// normal, and since 140 is below the fan's height of 74, the fan then sends it up again.
void GFBall::update(engine::Seconds time)
{
    const Vector from = _place;
    const Vector to = from + _speed * time.count();
    _speed.y += BALL_MACHINE_GRAVITY_SCALE * time.count();

    const double squaredDistance = to.dot(to);
    const bool throughGlass = squaredDistance > OUTER_RADIUS * OUTER_RADIUS;
    moveTo(throughGlass ? from : to);
    if (throughGlass) {
        const Vector normal = to * (1 / std::sqrt(squaredDistance));
        _speed = _speed + normal * (-2 * normal.dot(_speed));
        _lastCollisionWasWithGlass = true;
        // Holds a squared radius, to be compared with the squared distance without a root.
        _nextInternalCollisionRadius = _random.between(0, INNER_RADIUS * INNER_RADIUS);
        if (from.y > BALL_MACHINE_FAN_POSITION_Y) {
            _speed.y = _random.between(BALL_MACHINE_FAN_FORCE_MIN_Y, BALL_MACHINE_FAN_FORCE_MAX_Y);
        }
    } else if (_lastCollisionWasWithGlass && squaredDistance < _nextInternalCollisionRadius) {
        // One bounce at a random depth stands for meeting the other balls, at no cost.
        _lastCollisionWasWithGlass = false;
        _speed = getRandomDirection(-1) * _random.between(BALL_SPEED_MIN, BALL_SPEED_MAX);
    }
}

void GFBall::setBallX(double x)
{
    _place.x = x;
    setX(x);
}

void GFBall::setBallY(double y)
{
    _place.y = y;
    // Only the drawn position is flattened; _place keeps the full value. A y of 100 is drawn at
    // 80, which whoever tweens BALL_Y has to allow for.
    setY(y * BALL_MACHINE_ASPECT);
}

void GFBall::setBallZ(double z)
{
    _place.z = z;
    // Maps z from -148 to 148 onto 0 to 1. In the middle, nearness 0.5 gives scale 0.45 and grey
    // 0.875, thus 223 in each channel, as the factor 0x010101 repeats the byte.
    const double nearness = 0.5 + z * 0.5 / OUTER_RADIUS;
    setScale(MathsUtils::lerp(BALL_SCALE_MIN, BALL_SCALE_MAX, nearness));
    const double grey = MathsUtils::lerp(BALLL_LUMINOSITY_MIN, BALLL_LUMINOSITY_MAX, 1.5 * nearness);
    _image->setColor(engine::toUint32(grey * 255) * 0x010101);
}

GFBall::Vector GFBall::getRandomDirection(double lowest) const
{
    const Vector direction{_random.between(lowest, 1), _random.between(lowest, 1), _random.between(lowest, 1)};
    const double length = std::sqrt(direction.dot(direction));
    // Three zeros have no direction and would divide by zero, so straight down is used.
    return length > 0 ? direction * (1 / length) : Vector{0, 1, 0};
}

void GFBall::moveTo(const Vector& place)
{
    setBallX(place.x);
    setBallY(place.y);
    setBallZ(place.z);
}

}
