#pragma once

#include "bench/SpriteField.hpp"
#include "engine/desktop/Window.hpp"

namespace bench {

/// The field in SDL's own batching renderer on OpenGL ES, as the yardstick.
class SdlScene {
public:
    explicit SdlScene(const SpriteField& field);

    void draw(int frame);

private:
    const SpriteField& _field;
    std::unique_ptr<engine::Window> _window = engine::Window::offscreen(SpriteField::SCREEN);
    engine::Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;

    /// The renderer owns them.
    std::vector<SDL_Texture*> _atlases;
};

}
