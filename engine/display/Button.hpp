#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {

/// A plain picture button. It dispatches TRIGGERED when a touch that began on it ends on it or close by.
class Button : public Sprite {
public:
    /// Without a picture for being pressed, the button shrinks instead.
    explicit Button(TexturePtr upState, TexturePtr downState = nullptr);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    void setUpState(TexturePtr texture);
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }

    /// The picture and whatever else should shrink with it.
    Sprite& contents() const { return *_contents; }

private:
    void onTouch(const Touch& touch);
    void setPressed(bool pressed);

    TexturePtr _upState;
    TexturePtr _downState;
    SpritePtr _contents = add<Sprite>();
    ImagePtr _body = _contents->add<Image>(_upState);
    Rectangle _reach;
    double _scaleWhenDown = _downState ? 1 : 0.9;
    bool _enabled = true;
    bool _pressed = false;
};

}
