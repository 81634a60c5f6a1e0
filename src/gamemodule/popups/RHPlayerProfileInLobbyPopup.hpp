#pragma once

#include "gamemodule/popups/ProfileCardPopup.hpp"

namespace reelhaven {

class DisplayNameTextBox;

/// The player's own card. It renames the player, and leads to the choice of a picture and, for a guest, to the log-ins.
class RHPlayerProfileInLobbyPopup final : public ProfileCardPopup {
public:
    /// In UTF-16 code units. The shorter NAME_MAX is a macro of the system headers.
    static constexpr std::size_t NAME_MIN_LENGTH = 3;
    static constexpr std::size_t NAME_MAX_LENGTH = 10;

    static constexpr LevelRank LEVEL_RANKS[]{
        {"Millionaire", 24, "medal_millionaire"},
        {"Royalty", 12, "medal_royalty"},
        {"High Roller", 10, "medal_highroller"},
        {"Shark", 8, "medal_shark"},
        {"Rookie", 6, "medal_rookie"},
        {"Beginner", 1, "medal_beginner"},
    };

    void setup() override;
    void init(const std::string& playerId, bool showLoginOptions);

    /// Shows the current player, with the log-in buttons for a guest.
    void init();

    /// The buddy mediator's answer, which also puts the player's name into the field.
    void onPlayerDetailsLoaded(const PlayerDetails& details) override;

protected:
    Descriptor getDescriptor() const override;
    engine::NodePtr construct(const DescriptorLayer& layer) override;
    std::span<const LevelRank> levelRanks() const override { return LEVEL_RANKS; }

private:
    DisplayNameTextBox& nameField() const;
    void setUpNameField();
    void addLoginOptions();
    void replaceWith(std::string_view type);
    void showName(const std::string& name);
    void onNameCommitted();
    void postName(const std::string& name);

    bool _hasLoginOptions = false;

    /// The name that the server has, or is being asked to take.
    std::string _lastKnownName;

    /// What the popup itself has put into the field, which is no wish of the player's.
    std::string _presetText;

    /// What the enter key has dealt with in the current edit.
    std::string _enteredText;

    /// Holds what waits on the answer to the newest name sent.
    engine::ChildLifetime _newestSend{lifetime()};
};

}
