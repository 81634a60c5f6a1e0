/*
 * Shows one layer by stepping along its chain of keys to the one that covers the given time, then
 * applying that key's slopes to an image.
 */
#include "games/trellion/spriter/Child.hpp"

#include "games/trellion/resources/AssetsManager.hpp"

namespace reelhaven {

Child::Child(std::shared_ptr<const AnimationLayer> layer)
    : _layer(std::move(layer))
{
    // Keeps the order of the layer's textures, so a key's picture index fits both lists.
    for (const std::string& texture : _layer->textures) {
        _animTextures.push_back(AssetsManager::getTexture(texture));
    }
    _image = add<engine::Image>(_key->picture ? _animTextures[*_key->picture] : nullptr);
}

void Child::update(double time)
{
    const std::vector<AnimationKey>& frames = _layer->frames;
    // With keys at 0, 100 and 200, time 150 stops at the second. A jump back follows the chain
    // round to the start. The limit on moves ends the search when a key follows itself.
    for (std::size_t moves = 0; moves < frames.size() && (time < _key->time || time >= frames[_key->next].time);
         ++moves) {
        moveToNextKey();
    }

    setVisible(_key->visible);
    if (_key->visible) {
        const double passed = time - _key->time;
        setPivot(_key->pivot.x, _key->pivot.y);
        setPosition(_key->x.after(passed), _key->y.after(passed));
        setScale(_key->scaleX.after(passed), _key->scaleY.after(passed));
        setRotation(_key->rotation.after(passed));
        setAlpha(_key->alpha.after(passed));
    }
}

void Child::moveToNextKey()
{
    const std::optional<std::size_t> previous = _key->picture;
    _key = &_layer->frames[_key->next];
    // A key without a picture leaves the texture alone.
    if (_key->picture && _key->picture != previous) {
        _image->setTexture(_animTextures[*_key->picture]);
        _image->readjustSize(_key->width, _key->height);
    }
}

void Child::replaceImage(const engine::NodePtr& replacement, std::string_view regionName)
{
    // Disposing the image also makes a second replacement do nothing.
    if (!_image->disposed() && _image->texture() && _image->texture()->name == regionName) {
        _image->dispose();
        addChild(replacement);
    }
}

}
