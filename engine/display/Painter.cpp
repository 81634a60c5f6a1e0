/*
 * Turns meshes in node coordinates into one list of vertices, indices and batches. After begin has
 * emptied the list and set the visible area and the camera distance, draw drops what cannot be
 * seen, lets joinBatch pick a batch and a texture slot, and appends the projected vertices. Masks,
 * colour filters and depth planes are scope objects that change the painter's shared state when
 * made and put it back when they end, so they must end in the reverse order of their making.
 */
#include "engine/display/Painter.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/runtime/Gpu.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// From about this many pixels on, drawing without blending saves a software rasteriser more than the draw call of
/// their own costs.
constexpr double OPAQUE_AREA = 256.0 * 256.0;

/// A software rasteriser samples every texture of a batch for every pixel, so a large area gets a draw call of its own
/// rather than a further sampler. Below about this many pixels the difference is lost in the noise, while a GPU pays
/// for every draw call, and rows of mid-sized pictures from two atlases would otherwise take two calls a row.
constexpr double LARGE_AREA = 384.0 * 384.0;

/// From here on an alpha comes to 255 in a colour channel.
constexpr double FULL_ALPHA = 254.5 / 255;

/// Beyond this a coordinate is the result of a wild number, and would not fit a float.
constexpr double MAX_EXTENT = 1e9;

constexpr std::size_t CIRCLE_CORNERS = 64;
// Two triangles of the same winding, for corners in the order that quadCorners gives: top left,
// top right, bottom left, bottom right.
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

// With 0xFF8000 and an alpha of 0.5, red is 127.5 + 0.499 and is cut to 127, green comes to 64,
// blue to 0 and alpha to 127. A NaN alpha fails the comparison and counts as 0.
std::array<std::uint8_t, 4> premultiplied(Color color, double alpha)
{
    alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto scaled = [alpha](Color channel) { return static_cast<std::uint8_t>((channel & 0xFF) * alpha + 0.499); };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xFF)};
}

// Rounds the edges and not the size, so that areas which meet at a fractional edge still meet in
// pixels: x 10.4 with width 5.2 gives left 10, right edge 16 and width 6.
ClipRectangle toPixels(const Rectangle& area)
{
    const int left = clampToInt(roundHalfUp(area.x));
    const int top = clampToInt(roundHalfUp(area.y));
    return {left, top, clampToInt(roundHalfUp(area.right()) - left, 0),
            clampToInt(roundHalfUp(area.bottom()) - top, 0)};
}

}

QuadCorners quadCorners(const Rectangle& place, const Rectangle& texCoords, const std::array<double, 4>& alphas)
{
    return {{
        {{place.x, place.y}, {texCoords.x, texCoords.y}, alphas[0]},
        {{place.right(), place.y}, {texCoords.right(), texCoords.y}, alphas[1]},
        {{place.x, place.bottom()}, {texCoords.x, texCoords.bottom()}, alphas[2]},
        {{place.right(), place.bottom()}, {texCoords.right(), texCoords.bottom()}, alphas[3]},
    }};
}

Rectangle boundsOf(std::span<const MeshVertex> vertices)
{
    Point least = vertices.empty() ? Point() : vertices.front().position;
    Point most = least;
    for (const MeshVertex& vertex : vertices) {
        least = {std::min(least.x, vertex.position.x), std::min(least.y, vertex.position.y)};
        most = {std::max(most.x, vertex.position.x), std::max(most.y, vertex.position.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

Painter::MaskScope::MaskScope(Painter& painter, const Matrix& matrix, const Node::Mask& mask)
    : _painter(painter)
    , _matrix(matrix)
    , _mask(mask)
    , _outerState(painter._state)
    , _outerVisible(painter._visible)
{
    const auto* rectangle = std::get_if<Rectangle>(&mask);
    // A rectangle that stays upright is cut by the clip alone and costs no draw. Rotation, skew or
    // a depth plane would give it another shape, which takes the stencil.
    if (rectangle && matrix.b == 0 && matrix.c == 0 && !painter._plane) {
        painter._visible = painter._visible.intersected(matrix.apply(*rectangle));
        painter._state.clip = toPixels(painter._visible);
    } else {
        drawShape(DrawMode::RaiseStencil);
        ++painter._state.stencilLevel;
    }
}

Painter::MaskScope::~MaskScope()
{
    // The level tells which way the constructor took. The shape is drawn again before the state
    // goes back, from the matrix and mask that are held by reference and so must outlive the
    // scope.
    if (_painter._state.stencilLevel != _outerState.stencilLevel) {
        drawShape(DrawMode::LowerStencil);
    }
    _painter._state = _outerState;
    _painter._visible = _outerVisible;
}

void Painter::MaskScope::drawShape(DrawMode mode) const
{
    _painter._state.mode = mode;
    if (const auto* circle = std::get_if<Circle>(&_mask)) {
        std::array<MeshVertex, CIRCLE_CORNERS> rim;
        std::array<std::uint32_t, 3 * (CIRCLE_CORNERS - 2)> fan{};
        for (std::uint32_t i = 0; i < CIRCLE_CORNERS; ++i) {
            const double angle = 2 * std::numbers::pi * i / CIRCLE_CORNERS;
            rim[i].position = circle->center + Point{std::cos(angle), std::sin(angle)} * circle->radius;
            if (i >= 2) {
                // The first index of each triangle stays 0 from the zeroed array, which gives (0,
                // 1, 2) up to (0, 62, 63).
                fan[3 * (i - 2) + 1] = i - 1;
                fan[3 * (i - 2) + 2] = i;
            }
        }
        _painter.draw({_matrix}, nullptr, WHITE, rim, fan);
    } else {
        _painter.drawQuad({_matrix}, nullptr, WHITE, quadCorners(std::get<Rectangle>(_mask), {}));
    }
    _painter._state.mode = DrawMode::Blended;
}

Painter::FilterScope::FilterScope(Painter& painter, const ColorMatrix* matrix)
    : _painter(painter)
    , _outer(painter._state.colorMatrix)
{
    // A filter inside another replaces it and is not combined with it; without a matrix the outer
    // one stays in force.
    if (matrix) {
        painter._state.colorMatrix = painter._list.colorMatrices.size();
        painter._list.colorMatrices.push_back(*matrix);
    }
}

Painter::DepthScope::DepthScope(Painter& painter, const DepthPlane& plane)
    : _painter(painter)
    , _outer(std::exchange(painter._plane, plane))
{
}

void Painter::begin(int width, int height, double fieldOfView)
{
    _list.width = width;
    _list.height = height;
    _list.vertices.clear();
    _list.indices.clear();
    _list.batches.clear();
    _list.colorMatrices.clear();
    _visible = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The distance from which the stage width fills the angle: a width of 1000 at 1 radian gives
    // about 915.
    _cameraDistance = width / (2 * std::tan(fieldOfView / 2));
}

void Painter::draw(const Placement& placement, const Texture* texture, Color color,
                   std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices)
{
    const Rectangle bounds = placement.matrix.apply(boundsOf(vertices));
    const Rectangle shown = _visible.intersected(bounds);
    const double area = shown.width * shown.height;
    // Both tests are negated so that a NaN is dropped too, along with what is empty or out of
    // view.
    if (!(area > 0) || !(std::abs(bounds.x) + std::abs(bounds.y) + bounds.width + bounds.height < MAX_EXTENT)) {
        return;
    }

    DrawState state = _state;
    if (state.mode == DrawMode::Blended && area >= OPAQUE_AREA && placement.alpha >= FULL_ALPHA &&
        (!texture || texture->opaque) &&
        std::ranges::all_of(vertices, [](const MeshVertex& vertex) { return vertex.alpha == 1; })) {
        state.mode = DrawMode::Opaque;
    }
    // This has to come before the indices are added, as a new batch starts at the present end of
    // the index list.
    const auto slot = static_cast<float>(joinBatch(state, texture ? texture->source.get() : nullptr, area));

    Matrix toSource;
    if (texture) {
        const double width = texture->source->width();
        const double height = texture->source->height();
        const Rectangle& region = texture->region;
        // Maps 0 to 1 within the region to its place in the whole source: for a region at x 256,
        // 128 wide, in a source of 1024, 0.5 becomes 0.5 * 0.125 + 0.25 = 0.3125.
        toSource = {region.width / width, 0, 0, region.height / height, region.x / width, region.y / height};
    }

    const auto firstVertex = static_cast<std::uint32_t>(_list.vertices.size());
    for (const MeshVertex& vertex : vertices) {
        DrawVertex& out = _list.vertices.emplace_back(project(placement.matrix.apply(vertex.position)));
        const Point texCoords = toSource.apply(vertex.texCoords);
        out.u = static_cast<float>(texCoords.x);
        out.v = static_cast<float>(texCoords.y);
        out.color = premultiplied(color, placement.alpha * vertex.alpha);
        out.textureSlot = slot;
    }
    for (const std::uint32_t index : indices) {
        _list.indices.push_back(firstVertex + index);
    }
    _list.batches.back().indexCount += indices.size();
}

void Painter::drawQuad(const Placement& placement, const Texture* texture, Color color, const QuadCorners& corners)
{
    draw(placement, texture, color, corners, QUAD_INDICES);
}

std::size_t Painter::joinBatch(const DrawState& state, GpuTexture* texture, double area)
{
    if (!_list.batches.empty() && _list.batches.back().state == state) {
        DrawBatch& batch = _list.batches.back();
        const auto held = std::span(batch.textures).first(batch.textureCount);
        const auto slot = static_cast<std::size_t>(std::ranges::find(held, texture) - held.begin());
        _batchArea += area;

        if (!texture && held.empty()) {
            return 0;
        }
        if (slot < held.size() && (held.size() == 1 || area < LARGE_AREA)) {
            return slot;
        }
        // Two pictures of 200 by 200 sum to 80000 and share a batch, the second in slot 1. Two of
        // 300 by 300 come to 180000, above LARGE_AREA, so the second starts a batch of its own.
        if (texture && !held.empty() && held.size() < DrawBatch::MAX_TEXTURES && _batchArea < LARGE_AREA) {
            batch.textures[batch.textureCount] = texture;
            return batch.textureCount++;
        }
    }
    _list.batches.push_back(
        {.state = state, .textures = {texture}, .textureCount = texture ? 1U : 0U, .firstIndex = _list.indices.size()});
    _batchArea = area;
    return 0;
}

DrawVertex Painter::project(Point onStage) const
{
    double divisor = 1;
    if (_plane) {
        const double depth = _plane->perX * onStage.x + _plane->perY * onStage.y + _plane->atOrigin;
        const Point center{_list.width / 2.0, _list.height / 2.0};
        // At a depth equal to the camera distance the divisor is 2, and a point 200 from the
        // centre lands 100 from it. The lower limit keeps points at or behind the camera from
        // dividing by zero or changing sides.
        divisor = std::max(0.01, 1 + depth / _cameraDistance);
        onStage = center + (onStage - center) * (1 / divisor);
    }
    return {.x = static_cast<float>(onStage.x), .y = static_cast<float>(onStage.y), .w = static_cast<float>(divisor)};
}

}
