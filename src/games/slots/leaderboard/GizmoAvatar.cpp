/*
 * Builds the disc as a fan of 15 triangles whose texture coordinates follow the vertex positions,
 * so the picture is cut round by its mesh.
 */
#include "games/slots/leaderboard/GizmoAvatar.hpp"

#include "games/trellion/resources/AssetsManager.hpp"

#include <cmath>
#include <numbers>

namespace reelhaven {

using namespace engine;

GizmoAvatar::GizmoAvatar(double diameter)
{
    constexpr std::uint32_t SIDES = 15;
    constexpr Point TEXTURE_CENTRE{0.5, 0.5};

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t side = 0; side < SIDES; ++side) {
        const double angle = side * 2 * std::numbers::pi / SIDES;
        const Point spoke = Point{std::cos(angle), std::sin(angle)} * 0.5;
        vertices.push_back({.position = spoke * diameter, .texCoords = TEXTURE_CENTRE + spoke});
        // The middle vertex is added last and so has index 15. At side 14 the modulo leads back to
        // vertex 0 and closes the rim.
        indices.insert(indices.end(), {SIDES, side, (side + 1) % SIDES});
    }
    vertices.push_back({.texCoords = TEXTURE_CENTRE});
    _disc = add<Mesh>(AssetsManager::getTexture("gizmo_none"), std::move(vertices), std::move(indices));
}

}
