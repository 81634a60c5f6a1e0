#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

namespace engine {
class Random;
}

namespace reelhaven {

/// One ball. It has a place in three dimensions about the middle of the machine's sphere, with z towards the viewer,
/// and shows its depth by its size and its shade.
class GFBall final : public engine::Sprite {
public:
    static constexpr double BALL_RADIUS = 22;
    static constexpr double BALL_MACHINE_OUTER_COLLISION_RADIUS = 170 - BALL_RADIUS;

    /// The sphere is drawn this much flatter than it is, and so is the way of a drawn ball.
    static constexpr double BALL_MACHINE_ASPECT = 0.8;

    /// For tweens, in the ball's own coordinates.
    static const engine::Property BALL_X, BALL_Y;

    /// A colour that has no picture gives a ball that is not seen.
    explicit GFBall(std::string_view colour);

    static std::string textureNameOf(std::string_view colour);
    static std::string_view getRandomColor();

    /// Negative if the first is drawn behind the second.
    static int compare(const Node& a, const Node& b);

    const std::string& getTextureName() const { return _textureName; }
    void setPrize(double prize);

    /// One step of the motion inside the sphere.
    void update(engine::Seconds time);

    double ballX() const { return _place.x; }
    double ballY() const { return _place.y; }
    double ballZ() const { return _place.z; }
    void setBallX(double x);
    void setBallY(double y);
    void setBallZ(double z);

private:
    struct Vector {
        double x = 0;
        double y = 0;
        double z = 0;

        Vector operator+(const Vector& other) const { return {x + other.x, y + other.y, z + other.z}; }
        Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
        double dot(const Vector& other) const { return x * other.x + y * other.y + z * other.z; }
    };

    /// Each part is drawn from `lowest` up to 1 before the vector is given length 1.
    Vector getRandomDirection(double lowest) const;
    void moveTo(const Vector& place);

    engine::Random& _random;
    std::string _textureName;
    engine::ImagePtr _image;
    std::vector<TextFieldPtr> _labels;
    Vector _speed;
    Vector _place{0, BALL_MACHINE_OUTER_COLLISION_RADIUS, 0};
    double _nextInternalCollisionRadius = 0;
    bool _lastCollisionWasWithGlass = false;
};

}
