/*
 * Draws the same field as EngineScene with SDL's renderer, into an offscreen window of the same
 * size. The constructor uploads the atlases once, and draw() then issues one copy for each sprite.
 */
#include "bench/SdlScene.hpp"

#include <numbers>

namespace bench {

SdlScene::SdlScene(const SpriteField& field)
    : _field(field)
{
    // The hints come first, because SDL reads the driver when it creates the renderer and the
    // scale quality when it creates a texture.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _renderer.reset(SDL_CreateRenderer(_window->handle(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    // The driver hint is only a wish, and SDL may settle for another renderer, so the name is
    // checked to keep the comparison on OpenGL ES.
    if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0 || std::string_view(info.name) != "opengles2") {
        throw engine::sdlError("SDL's opengles2 renderer is not available");
    }
    for (const engine::BitmapPtr& bitmap : field.atlases) {
        SDL_Texture* atlas = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               bitmap->width, bitmap->height);
        SDL_UpdateTexture(atlas, nullptr, bitmap->pixels.data(), bitmap->width * engine::PictureSize::BYTES_PER_PIXEL);
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
        _atlases.push_back(atlas);
    }
}

void SdlScene::draw(int frame)
{
    constexpr int SIDE = SpriteField::SPRITE_SIDE;
    SDL_RenderClear(_renderer.get());
    for (const SpriteField::Sprite& sprite : _field.sprites) {
        const SDL_Rect region{static_cast<int>(sprite.region.x), static_cast<int>(sprite.region.y), SIDE, SIDE};
        // SDL places by the top left corner: a centre at 100 puts the left edge at 84.
        const SDL_FRect place{static_cast<float>(sprite.center.x - SIDE / 2.0),
                              static_cast<float>(sprite.center.y - SIDE / 2.0), SIDE, SIDE};
        const double degrees = sprite.angleAt(frame) * 180 / std::numbers::pi;
        // SDL turns in degrees, and the null centre makes it turn about the middle of the place.
        SDL_RenderCopyExF(_renderer.get(), _atlases[sprite.atlas], &region, &place, degrees, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(_renderer.get());
}

}
