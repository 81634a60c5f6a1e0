#pragma once

#include "games/trellion/social/SocialParts.hpp"

namespace reelhaven {

class ButtonOrvane;

/// A row of the side panel's lists. It builds its parts when it is first shown, and keeps them while it is scrolled
/// away.
class SocialListElement : public engine::Sprite {
public:
    static constexpr double WIDTH = 550;
    static constexpr double HEIGHT = 80;

    const std::string& title() const { return _title; }
    const std::string& getPlayerId() const { return _playerId; }

    /// A newer reply may name the row's player, or the player itself, anew.
    void setTitle(std::string title);
    void setPlayerId(std::string playerId);

    /// The wait ring turns while the row waits for the answer to a press.
    bool waiting() const { return _circle != nullptr; }

    /// The rows' colours alternate by their index.
    void updateIndex(std::size_t index);

    /// The row's own size, whatever it draws.
    engine::Rectangle boundsUnder(const engine::Matrix& matrix) const override
    {
        return matrix.apply(engine::Rectangle{0, 0, WIDTH, rowHeight()});
    }

protected:
    static constexpr double TEXT_X = 85;
    static constexpr engine::Point RIGHT_SLOT{480, 8};
    static constexpr engine::Point SECOND_SLOT{410, 8};

    /// A row with a player's id shows that player's picture.
    SocialListElement(std::size_t index, std::string title, std::string playerId = {});

    /// Runs once, after the background and the title have been made.
    virtual void buildParts() {}

    /// Runs each time that the row is put on the stage, after it has been built.
    virtual void onAttached() {}

    virtual std::string formatName(const std::string& name) const { return name; }
    virtual double rowHeight() const { return HEIGHT; }
    virtual engine::Color backgroundColor() const;

    bool built() const { return _background != nullptr; }
    ButtonOrvane& background() const { return *_background; }
    engine::Quad& backgroundFill() const { return *_fill; }
    TextFieldOrvane& titleField() const { return *_titleField; }

    void showAvatar(const engine::TexturePtr& texture);
    void updateColor();
    RowButtonPtr addButton(std::string name, engine::Point slot, std::string_view picture,
                           std::string_view disabledPicture = {});

    /// Turns the wait ring over the button.
    void addCircle(const Node& button);
    void removeCircle();

    /// Runs the step once the wait ring has turned for a second.
    void executeCallback(std::function<void()> step);

private:
    void onAddedToStage();
    void buildBase();
    void loadAvatarByPlayerId(const std::string& playerId);

    std::size_t _index;
    std::string _title;
    std::string _playerId;

    std::shared_ptr<ButtonOrvane> _background;
    engine::QuadPtr _fill;
    engine::SpritePtr _avatarLayer;
    engine::ImagePtr _avatarMask;
    TextFieldPtr _titleField;

    engine::NodePtr _circle;
    engine::Seconds _circleStart{};
    engine::ChildLifetime _avatarRequest{lifetime()};
};

using RowPtr = std::shared_ptr<SocialListElement>;

}
