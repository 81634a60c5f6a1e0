#pragma once

#include "engine/controls/ScrollAxis.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {

/// A box whose content the player drags and throws. What is to scroll goes into `content()`. A touch that turns into a
/// drag is cancelled for the node that it began on.
class Scroller : public Sprite {
public:
    /// A scroll by the player, from the first drag until the content rests. The two always come as a pair.
    static constexpr EventType<> SCROLL_START{"scrollStart"};
    static constexpr EventType<> SCROLL_COMPLETE{"scrollComplete"};

    Scroller(double width, double height);

    Sprite& content() const { return *_content; }

    /// These change the box, and scale nothing.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// All three are on at first. A direction in which the content fits does not scroll either way.
    void setHorizontalScrolling(bool enabled) { _scrollsHorizontally = enabled; }
    void setVerticalScrolling(bool enabled) { _scrollsVertically = enabled; }
    void setClipContent(bool clip);

    /// How far the content is moved to the left and up, and how far it can be.
    Point scrollPosition() const { return {_horizontal.position(), _vertical.position()}; }
    Point maxScrollPosition() const { return {_horizontal.maximum(), _vertical.maximum()}; }

    /// The position is held within the range. It takes the content out of the player's hand.
    void scrollToPosition(Point position, Seconds duration = {});
    void stopScrolling() { scrollToPosition(scrollPosition()); }

    /// Lays the content out and works out the range now. That happens by itself on the frame after the number of
    /// children has changed.
    void validate();

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(_box); }
    Node* hitTest(Point point) override;

protected:
    const Rectangle& box() const { return _box; }

    /// Puts the content in order and returns its right and bottom edges. Without that, its bounds count.
    virtual std::optional<Point> arrangeContent() { return std::nullopt; }

private:
    enum class Grip { None, Touching, Dragging };

    void updateRange();
    void onTouch(const Touch& touch);
    void onFrame(Seconds passed);
    void grab(Point position);
    void follow(const Touch& touch);
    void takeTouch();
    void showPosition();
    void setPlayerScrolling(bool scrolling);

    /// The finger's way in the scroller's coordinates, along the directions that scroll.
    Point scrollableWay(Point from, Point to) const;

    Rectangle _box;
    SpritePtr _viewport = add<Sprite>();
    SpritePtr _content = _viewport->add<Sprite>();
    ScrollAxis _horizontal;
    ScrollAxis _vertical;
    Grip _grip = Grip::None;
    Point _gripStart;
    std::size_t _arrangedChildren = 0;
    std::optional<Point> _arrangedExtent;
    bool _scrollsHorizontally = true;
    bool _scrollsVertically = true;
    bool _clipsContent = true;
    bool _playerScrolling = false;
};

}
