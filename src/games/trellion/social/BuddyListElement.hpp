#pragma once

#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/social/SocialListElement.hpp"

#include <array>

namespace reelhaven {

/// A buddy or a buddy request. It drops down to show the player's level, buddies and balance.
class BuddyListElement final : public SocialListElement {
public:
    static constexpr engine::EventType<engine::Touch> SHOW_DETAILS{"show_details", engine::Bubbles::Yes};

    static constexpr engine::Seconds OPENING_TIME{0.3};
    static constexpr double HEIGHT_OF_DETAILS = 180;
    static constexpr std::size_t NUMBER_OF_DETAILS = 3;
    static constexpr double HALF_OF_OPENED = (HEIGHT + HEIGHT_OF_DETAILS) / 2;

    BuddyListElement(std::size_t index, BuddyPtr details);

    const BuddyPtr& buddy() const { return _buddy; }
    void setBuddy(BuddyPtr details) { _buddy = std::move(details); }
    bool isOpen() const { return _isOpen; }

    /// The record's name may have changed since the row was made.
    void showName();

    /// Shows the buttons and the ring that suit the record as it is now.
    void updateState();

    /// Only a row that has been shown opens.
    void open();
    void close();

    void onPlayerDetailsLoaded();

    /// Refreshes the row if the record is that of its player, and says whether it is.
    bool update(const PlayerDetails& details);

private:
    void buildParts() override;
    void onAttached() override;
    std::string formatName(const std::string& name) const override { return formatPlayerName(name); }
    double rowHeight() const override { return _isOpen ? HEIGHT + HEIGHT_OF_DETAILS : HEIGHT; }
    engine::Color backgroundColor() const override;

    void buildDetails();
    void answerRequest(const RowButton& button, const engine::EventType<std::string>& answer);
    void showLocation();
    void hideLocation();
    void fade(Node& piece, double alpha, engine::Seconds time, engine::Seconds delay = {}, bool overshoot = false);

    BuddyPtr _buddy;
    bool _isOpen = false;
    bool _mayJoin = true;

    RowButtonPtr _joinButton;
    RowButtonPtr _acceptButton;
    RowButtonPtr _rejectButton;
    engine::ImagePtr _onlineRing;

    engine::SpritePtr _details;
    engine::ImagePtr _location;
    std::array<engine::QuadPtr, NUMBER_OF_DETAILS + 1> _overlays;
    std::array<engine::SpritePtr, NUMBER_OF_DETAILS> _bands;
    TextFieldPtr _levelText;
    TextFieldPtr _rankText;
    TextFieldPtr _buddiesText;
    TextFieldPtr _balanceText;
};

}
