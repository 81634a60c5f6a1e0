/*
 * Turns touches into TRIGGERED events and shows whether the button is up, pressed or disabled.
 * setUp has the subclass fill _content, then listens for touches; onTouch calls press and
 * resetState, which either swap state images or scale _content. _pressed and _enabled decide which
 * look is due. The label is made on demand by label(), which the text setters share, while getters
 * such as text() and fontSize() leave it unmade.
 */
#include "games/trellion/components/ButtonOrvane.hpp"

#include "engine/core/Numbers.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/components/TextFieldOrvaneBlank.hpp"

namespace reelhaven {

using namespace std::chrono_literals;
using engine::ImagePtr;
using engine::Tween;

namespace {

constexpr double THROB_SCALE = 0.85;

}

ButtonOrvane::ButtonOrvane(double width, double height, std::string_view asset, IComponentFactory* factory,
                           const std::optional<engine::Rectangle>& scale9Grid)
    : _boxWidth(engine::toInt32(width))
    , _boxHeight(engine::toInt32(height))
    , _asset(asset)
    , _factory(factory)
    , _scale9Grid(scale9Grid)
{
}

// addContent and addElement are virtual, so they run here: called from the constructor, they would
// not reach the subclass.
void ButtonOrvane::setUp()
{
    Sprite::setUp();
    addContent(_asset);
    addElement(_asset);
    addEventListener(engine::TOUCH, this, &ButtonOrvane::onTouch);
}

void ButtonOrvane::onTouch(const engine::Touch& touch)
{
    if (touch.phase == engine::TouchPhase::Began && _enabled) {
        press();
    } else if (!_pressed) {
        return;
    } else if (touch.phase == engine::TouchPhase::Moved) {
        // Distances add up, so 50 units out and 40 back make 90 and end the press, though the
        // finger is only 10 from its start.
        _dragDistance += (touch.position - touch.previousPosition).length();
        if (_dragDistance > MAX_DRAG_DIST) {
            resetState();
        }
    } else {
        // The press ends before the event goes out, so a listener finds the button released.
        // Phases other than Ended get no further than this.
        resetState();
        if (touch.phase == engine::TouchPhase::Ended) {
            playSound();
            dispatchEvent(engine::TRIGGERED, touch);
        }
    }
}

void ButtonOrvane::press()
{
    _dragDistance = 0;
    _pressed = true;
    if (_downState) {
        showState(_downState);
    } else {
        _content->setScale(_scaleWhenDown);
        // Shifting by half of the lost size keeps the content centred: a box 200 wide at scale 0.9
        // moves by 10.
        _content->setPosition(_boxWidth * (1 - _scaleWhenDown) / 2, _boxHeight * (1 - _scaleWhenDown) / 2);
    }
}

void ButtonOrvane::resetState()
{
    _pressed = false;
    if (_upState && _downState) {
        showState(_enabled || !_disabledState ? _upState : _disabledState);
    } else {
        _content->setScale(1);
        _content->setPosition(0, 0);
    }
}

void ButtonOrvane::setEnabled(bool enabled)
{
    // Set before resetState, which picks its image by this flag.
    _enabled = enabled;
    if (!enabled && _pressed) {
        resetState();
    }
    if (_disabledState) {
        showState(enabled ? _upState : _disabledState);
    } else {
        setAlpha(enabled ? 1 : _alphaWhenDisabled);
    }
}

void ButtonOrvane::setAlphaWhenDisabled(double alpha)
{
    _alphaWhenDisabled = alpha;
    if (!_enabled) {
        setAlpha(alpha);
    }
}

void ButtonOrvane::setThrob(bool throb)
{
    // Asking for the state it is already in changes nothing, so a second call does not restart the
    // pulse.
    if (throb && !_throb) {
        setScale(THROB_SCALE);
        // Both tweens act on the button's own scale, while a press scales _content, so neither
        // disturbs the other. Each round ends at 0.85, where the next begins.
        _throb.emplace(lifetime())
            .repeat(Tween::FOREVER)
            .append(Tween(*this, 1s).fromTo(SCALE, THROB_SCALE, 1).ease(engine::ease::elasticOut))
            .append(Tween(*this, 0.3s).to(SCALE, THROB_SCALE).ease(engine::ease::quadInOut));
    } else if (!throb && _throb) {
        _throb->clear();
        _throb.reset();
        setScale(1);
    }
}

engine::Node* ButtonOrvane::hitTest(engine::Point point)
{
    if (_touchPadding == 0) {
        return Sprite::hitTest(point);
    }
    // With padding, the button itself is the target throughout its enlarged bounds, gaps between
    // its children included.
    return acceptsTouchAt(point) && localBounds().inflated(_touchPadding).contains(point) ? this : nullptr;
}

void ButtonOrvane::setUpState(ImagePtr image)
{
    replaceState(_upState, std::move(image));
}

void ButtonOrvane::setDownState(std::string_view asset)
{
    replaceState(_downState, makeImage(asset));
    // Hides the new image again if there is an up image, and ends a press that is under way.
    resetState();
}

void ButtonOrvane::setDisabledState(std::string_view asset)
{
    replaceState(_disabledState, makeImage(asset));
    if (_disabledState && _upState) {
        showState(_enabled ? _upState : _disabledState);
    }
}

ImagePtr ButtonOrvane::addImage(std::string_view asset, double x, double y)
{
    ImagePtr image = _content->addChild(makeImage(asset));
    if (image) {
        image->setPosition(x, y);
    }
    return image;
}

ImagePtr ButtonOrvane::makeImage(std::string_view asset) const
{
    return _factory ? _factory->getImage(engine::NOT_A_NUMBER, engine::NOT_A_NUMBER, asset) : nullptr;
}

void ButtonOrvane::replaceState(ImagePtr& state, ImagePtr image)
{
    if (state) {
        state->dispose();
    }
    state = std::move(image);
    _content->addChildAt(state, 0);
}

void ButtonOrvane::showState(const ImagePtr& shown)
{
    // A null argument hides every state image there is.
    for (const ImagePtr& state : {_upState, _downState, _disabledState}) {
        if (state) {
            state->setVisible(state == shown);
        }
    }
}

void ButtonOrvane::makeSureTextFieldExists()
{
    if (_label) {
        return;
    }
    // The label takes the size that the content has now, so the look should be in place before the
    // first label setter runs.
    const engine::Rectangle box = _content->localBounds();
    _label = _content->addChild(_factory ? _factory->getTextField(box.width, box.height)
                                         : engine::make<TextFieldOrvaneBlank>(box.width, box.height));
    _label->center();
    _label->setColor(engine::WHITE);
}

TextFieldOrvane& ButtonOrvane::label()
{
    if (!_label) {
        makeSureTextFieldExists();
    }
    return *_label;
}

TextFieldPtr ButtonOrvane::addText(std::string_view text)
{
    setText(text);
    return _label;
}

std::optional<std::string> ButtonOrvane::text() const
{
    return _label ? std::optional(_label->text()) : std::nullopt;
}

void ButtonOrvane::setText(std::string_view text)
{
    label().setText(text);
}

double ButtonOrvane::textX() const
{
    return _label ? _label->x() : engine::NOT_A_NUMBER;
}

void ButtonOrvane::setTextX(double x)
{
    if (_label) {
        _label->setX(x);
    }
}

// Makes the label if there is none, hence not const; textX answers NOT_A_NUMBER instead.
double ButtonOrvane::textY()
{
    return label().y();
}

void ButtonOrvane::setTextY(double y)
{
    label().setY(y);
}

std::optional<engine::HAlign> ButtonOrvane::hAlign() const
{
    return _label ? std::optional(_label->hAlign()) : std::nullopt;
}

void ButtonOrvane::setHAlign(engine::HAlign align)
{
    label().setHAlign(align);
}

std::optional<engine::VAlign> ButtonOrvane::vAlign() const
{
    return _label ? std::optional(_label->vAlign()) : std::nullopt;
}

void ButtonOrvane::setVAlign(engine::VAlign align)
{
    label().setVAlign(align);
}

std::optional<Font> ButtonOrvane::font() const
{
    return _label ? std::optional(_label->font()) : std::nullopt;
}

void ButtonOrvane::setFont(const Font& font)
{
    label().setFont(font);
}

int ButtonOrvane::fontSize() const
{
    return _label ? _label->fontSize() : 0;
}

void ButtonOrvane::setFontSize(int size)
{
    label().setFontSize(size);
}

engine::Color ButtonOrvane::color() const
{
    return _label ? _label->color() : 0;
}

void ButtonOrvane::setColor(engine::Color color)
{
    label().setColor(color);
}

bool ButtonOrvane::fontAutoScale() const
{
    return _label && _label->autoScale();
}

void ButtonOrvane::setFontAutoScale(bool autoScale)
{
    label().setAutoScale(autoScale);
}

bool ButtonOrvane::fontMultiline() const
{
    return _label && _label->multiline();
}

void ButtonOrvane::setFontMultiline(bool multiline)
{
    label().setMultiline(multiline);
}

void ButtonOrvane::setAtlasName(std::string_view atlasName)
{
    _atlasName = atlasName;
    if (_label) {
        _label->setAtlasName(atlasName);
    }
}

void ButtonOrvane::addHorizontalPadding(double left, double right)
{
    // With content 200 wide, paddings of 20 and 30 give the label a designed width of 150 at x 20.
    label().setDesignedWidth(_content->localBounds().width - left - right);
    label().setX(left);
}

void ButtonOrvane::addVerticalPadding(double top, double bottom)
{
    // Measured from the content's current height, so a later change of the look needs a new call.
    label().setDesignedHeight(_content->localBounds().height - top - bottom);
    label().setY(top);
}

}
