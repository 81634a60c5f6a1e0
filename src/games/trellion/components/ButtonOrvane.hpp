#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/tween/Timeline.hpp"
#include "games/trellion/components/Font.hpp"

namespace reelhaven {

class IComponentFactory;
class TextFieldOrvane;

/// The game's touch button. It shrinks while it is held, and dispatches TRIGGERED wherever the finger is lifted, unless
/// that has been dragged too far. The look comes from a subclass.
class ButtonOrvane : public engine::Sprite {
public:
    static constexpr std::string_view TICK = "tick";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view BACK = "back";
    static constexpr std::string_view SPEECHBUBBLE = "speechbubble";

    /// In stage pixels, along the finger's whole path.
    static constexpr double MAX_DRAG_DIST = 80;

    /// Without a factory there are no state images, and the label is in the device's font.
    ButtonOrvane(double width, double height, std::string_view asset, IComponentFactory* factory,
                 const std::optional<engine::Rectangle>& scale9Grid = {});

    /// The look and the label, which is what shrinks.
    Sprite& content() const { return *_content; }

    void setDownState(std::string_view asset);
    void setDisabledState(std::string_view asset);

    /// Null if the picture is missing.
    engine::ImagePtr addImage(std::string_view asset, double x, double y);

    virtual void setButtonColor(std::string_view /*color*/) {}
    virtual void addElement(std::string_view /*element*/) {}

    // The label is made by the first of these setters that is called, `setTextX` and `setAtlasName` excepted.
    std::shared_ptr<TextFieldOrvane> addText(std::string_view text);
    std::optional<std::string> text() const;
    void setText(std::string_view text);
    double textX() const;
    void setTextX(double x);
    double textY();
    void setTextY(double y);
    std::optional<engine::HAlign> hAlign() const;
    void setHAlign(engine::HAlign align);
    std::optional<engine::VAlign> vAlign() const;
    void setVAlign(engine::VAlign align);
    std::optional<Font> font() const;
    void setFont(const Font& font);
    int fontSize() const;
    void setFontSize(int size);
    engine::Color color() const;
    void setColor(engine::Color color);
    bool fontAutoScale() const;
    void setFontAutoScale(bool autoScale);
    bool fontMultiline() const;
    void setFontMultiline(bool multiline);
    const std::string& atlasName() const { return _atlasName; }
    void setAtlasName(std::string_view atlasName);
    void addHorizontalPadding(double left, double right);
    void addVerticalPadding(double top, double bottom);

    /// Ends the press, without a trigger.
    void resetState();

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(double alpha);
    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }

    /// Pulses about the pivot, to draw the eye.
    bool throb() const { return _throb.has_value(); }
    void setThrob(bool throb);

    /// Grows the area that takes touches on every side.
    double touchPadding() const { return _touchPadding; }
    void setTouchPadding(double padding) { _touchPadding = padding; }

    Node* hitTest(engine::Point point) override;

protected:
    void setUp() override;

    /// Fills `content` with the look of that name.
    virtual void addContent(std::string_view /*asset*/) {}

    /// Runs just before each trigger.
    virtual void playSound() {}
    virtual void makeSureTextFieldExists();

    TextFieldOrvane& label();
    bool hasLabel() const { return _label != nullptr; }

    /// Takes the place of the previous one, at the bottom of the content. Null leaves the button without one.
    void setUpState(engine::ImagePtr image);
    const engine::ImagePtr& upState() const { return _upState; }

    /// What the constructor was given, in whole units.
    int boxWidth() const { return _boxWidth; }
    int boxHeight() const { return _boxHeight; }
    const std::optional<engine::Rectangle>& scale9Grid() const { return _scale9Grid; }

private:
    void onTouch(const engine::Touch& touch);
    void press();
    engine::ImagePtr makeImage(std::string_view asset) const;
    void replaceState(engine::ImagePtr& state, engine::ImagePtr image);

    /// Of the state images, shows this one alone.
    void showState(const engine::ImagePtr& shown);

    int _boxWidth;
    int _boxHeight;
    std::string _asset;
    IComponentFactory* _factory;
    std::optional<engine::Rectangle> _scale9Grid;
    engine::SpritePtr _content = add<Sprite>();
    engine::ImagePtr _upState;
    engine::ImagePtr _downState;
    engine::ImagePtr _disabledState;
    std::shared_ptr<TextFieldOrvane> _label;
    std::string _atlasName;
    std::optional<engine::Timeline> _throb;
    double _scaleWhenDown = 0.9;
    double _alphaWhenDisabled = 0.6;
    double _touchPadding = 0;
    double _dragDistance = 0;
    bool _pressed = false;
    bool _enabled = true;
};

using ButtonPtr = std::shared_ptr<ButtonOrvane>;

}
