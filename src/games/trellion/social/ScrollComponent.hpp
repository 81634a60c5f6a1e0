#pragma once

#include "games/trellion/social/SocialListElement.hpp"

namespace reelhaven {

/// A list that follows the finger, glides on and snaps back. Only the rows near its window are on the display list.
class ScrollComponent : public engine::Sprite {
public:
    /// The rows that are attached beyond each side of the window.
    static constexpr int OFFSET = 5;

    /// Neither places the row.
    void push(RowPtr row);
    void unshift(RowPtr row);

    /// Holds the attached rows. Its y is the offset, which is negative when the list has been scrolled.
    Sprite& container() const { return *_container; }
    const std::vector<RowPtr>& elements() const { return _elements; }
    double totalHeight() const { return _totalHeight; }

    engine::Rectangle boundsUnder(const engine::Matrix& matrix) const override { return matrix.apply(_window); }

protected:
    static constexpr engine::Color BACKGROUND_COLOR = 0x181818;
    static constexpr engine::Seconds MOVE_TIME{0.3};

    ScrollComponent(double width, double height, engine::Color color = engine::BLACK, double rowHeight = 80);

    void onDispose() override;

    /// Attaches the rows near the window and detaches the others.
    void updateVisible();

    bool validPosition() const;
    double nearestValid(double offset) const;

    /// Snaps back if the list has been moved past one of its ends.
    void validatePosition(engine::Seconds time = MOVE_TIME);
    void scrollTo(double offset, engine::Seconds time);

    std::vector<RowPtr> _elements;
    double _totalHeight = 0;

private:
    void onRowAdded();
    void onTouch(const engine::Touch& touch);
    void follow(const engine::Touch& touch, double offset);
    void glide(double offset);

    engine::Rectangle _window;
    double _rowHeight;
    engine::SpritePtr _container;

    double _grabY = 0;
    double _prevY = 0;
    double _dragDistance = 0;
    unsigned _touchCount = 0;
    bool _moving = false;
    engine::Handle _pendingStop;
};

}
