/*
 * Builds one image for each sprite of the field and draws the stage through the GPU. The field is
 * kept by reference, so it must outlive the scene.
 */
#include "bench/EngineScene.hpp"

#include "bench/Allocations.hpp"
#include "engine/display/Image.hpp"

namespace bench {

using namespace engine;

EngineScene::EngineScene(const SpriteField& field)
    : _field(field)
{
    std::vector<TexturePtr> atlases;
    for (const BitmapPtr& bitmap : field.atlases) {
        atlases.push_back(Texture::whole(_gpu.createTexture(bitmap)));
    }
    for (const SpriteField::Sprite& sprite : field.sprites) {
        const auto image = _stage.content().add<Image>(atlases[sprite.atlas]->subTexture(sprite.region));
        image->alignPivot();
        image->setPosition(sprite.center);
    }
}

void EngineScene::draw(int frame)
{
    const std::vector<NodePtr>& images = _stage.content().children();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The constructor added the images in the order of the sprites, so one index serves both.
        images[i]->setRotation(_field.sprites[i].angleAt(frame));
    }
    _gpu.draw(_stage.paint());
}

std::size_t EngineScene::allocationsOfRepainting()
{
    // This first painting takes in earlier changes, so that the counted one meets an unchanged
    // tree.
    _stage.paint();
    const std::size_t before = allocationCount();
    _stage.paint();
    return allocationCount() - before;
}

}
