#pragma once

#include "bench/SpriteField.hpp"
#include "engine/core/Loop.hpp"
#include "engine/desktop/TtfSystemFont.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/desktop/gl/GlGpu.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Keyboard.hpp"

namespace bench {

/// The field on our display list, drawn as the game draws it.
class EngineScene {
public:
    explicit EngineScene(const SpriteField& field);

    void draw(int frame);

    /// What walking and batching the unchanged tree allocates.
    std::size_t allocationsOfRepainting();

private:
    const SpriteField& _field;
    engine::ManualClock _clock;
    engine::Loop _loop{_clock};
    engine::PackageFolder _folder = engine::PackageFolder::besideProgram();
    std::unique_ptr<engine::Window> _window = engine::Window::offscreen(SpriteField::SCREEN);
    engine::GlGpu _gpu{*_window, _folder};
    engine::TtfSystemFont _font{_folder};
    engine::Keyboard _keyboard;
    engine::Stage _stage{SpriteField::SCREEN.width, SpriteField::SCREEN.height, _gpu, _font, _keyboard};
};

}
