#pragma once

#include "games/trellion/social/ScrollComponent.hpp"

namespace reelhaven {

/// The band above one section of a list.
class Chapter final : public engine::Sprite {
public:
    static constexpr double HEIGHT = 40;

    explicit Chapter(std::string_view label);
};

/// A list whose rows stand in sections. A section without rows has no band.
class ChapteredList : public ScrollComponent {
public:
    static constexpr double HEIGHT = 650;

protected:
    explicit ChapteredList(std::initializer_list<std::string_view> labels);

    /// The index of the row's label.
    virtual std::size_t chapterOf(const SocialListElement& row) const = 0;

    /// Recolours, attaches and places the rows once they have been put in a new order.
    void showNewOrder();

    /// Moves the rows and bands to their places, and sets the total height.
    void placeRows();

private:
    std::vector<std::shared_ptr<Chapter>> _chapters;
};

}
