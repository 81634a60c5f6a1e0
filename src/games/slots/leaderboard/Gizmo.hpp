#pragma once

#include "engine/display/Image.hpp"
#include "games/slots/controlpanel/AnimatedNumber.hpp"
#include "games/slots/leaderboard/IScatterCounter.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"
#include "games/trellion/components/Font.hpp"

namespace reelhaven {

class GizmoAvatar;
class GizmoFrame;
struct PlayerDetails;

/// What a machine chooses of its gizmos.
struct GizmoSkin {
    Font playerNameFont;
    /// The animations that announce a role.
    std::string_view starPlayerBanner;
    std::string_view seatedBanner;

    std::string_view frameAnimation = "gizmo";
    std::string_view frameStarPlayerAnimation = "gizmo_starplayer";
    std::string_view frameFxAnimation = "gizmo_fx";
    engine::Color playerNameColor = engine::WHITE;
    int playerNameFontSize = 18;
    double playerNameOffsetY = -6;
    NumberStyle rankFont = AnimatedNumber::GIZMO;
};

/// A seat's avatar, name, rank and scatter counter in a frame. Its origin is the top left corner of its core.
class Gizmo : public ISlotsGizmo {
public:
    static constexpr double CORE_SIZE_X = 89;
    static constexpr double CORE_SIZE_Y = 112;
    static constexpr engine::Point CORE_CENTRE{CORE_SIZE_X / 2, CORE_SIZE_Y / 2};
    /// The core with its frame and badges.
    static constexpr engine::Rectangle TILE{-17.5, -15, 124, 132};

    BonusSeat bonusWheelSeat() const override { return _bonusSeatType; }
    void setBonusWheelSeat(BonusSeat role) override;
    const engine::OptionalText& playerID() const override { return _playerId; }
    void setPlayerID(const engine::OptionalText& id) override;
    const engine::OptionalText& playerName() const override { return _playerName; }
    void setPlayerName(const engine::OptionalText& name) override;
    int scatterCount() const override { return _scatterCount; }
    void setScatterCount(int count) override;
    int rank() const override { return _rank; }
    void setRank(int rank) override;
    bool vacant() const override { return _vacant; }
    void setVacant(bool vacant) override;
    bool me() const override { return _me; }
    void setMe(bool me) override { _me = me; }
    bool touchBlocked() const override { return _touchBlocked; }
    void setTouchBlocked(bool blocked) override { _touchBlocked = blocked; }

    void changeParent(Sprite& container) override;
    void respondBonusGameBegin(bool hideRank, bool hideScatterCounter) override;
    void respondBonusGameEnd() override;
    void playFirstTo20ScatterSymbolsAnimation() override;
    void excludeFromBonusRound() override { setDimmedMode(true); }
    void playSeatedAnimation() override;
    void updateScatterCounter() override;
    void updateFrame() override;
    void setBonusGameType(std::string_view wheelType, int qualifierCount) override;
    void onTextureLoss() override;
    void replicateState(const ISlotsGizmo& source) override;
    void setDimmedMode(bool dimmed) override;
    std::string toString() const override;

    /// Marks the seated player as a buddy. Both ignore what concerns anybody else.
    void onPlayerDetailsLoaded(const PlayerDetails& details);
    void onChatMessage(std::string_view playerId, std::string_view message);

    /// Always the tile's own size, whatever bubbles and effects reach beyond it.
    engine::Rectangle boundsUnder(const engine::Matrix& matrix) const override { return matrix.apply(TILE); }

protected:
    /// The wheel that has been chosen for the bonus game, and how many of the top places qualify for it.
    struct BonusWheel {
        std::string type;
        int qualifierCount = 0;
    };

    Gizmo(const GizmoSkin& skin, std::shared_ptr<IScatterCounter> scatterCounter);

    void setUp() override;

    virtual void addChatBubble(std::string_view /*message*/) {}
    /// The counter's background for the role alone, and for the seat as it stands now.
    virtual std::string counterTypeForRole() const;
    virtual std::string counterType() const { return counterTypeForRole(); }

    IScatterCounter& scatterCounter() const { return *_scatterCounter; }
    const BonusWheel& bonusWheel() const { return _bonusWheel; }
    void setBonusWheel(BonusWheel wheel) { _bonusWheel = std::move(wheel); }

private:
    std::string_view getSeatBannerAnimation() const;
    void onTouch(const engine::Touch& touch);
    void leaveBonusGame();
    void requestAvatar();
    void fadeRank(double alpha, engine::Seconds time);

    GizmoSkin _skin;
    engine::OptionalText _playerId;
    engine::OptionalText _playerName;
    bool _vacant = true;
    bool _me = false;
    bool _friend = false;
    bool _touchBlocked = false;
    BonusSeat _bonusSeatType = BONUSGAME_NONE;
    BonusWheel _bonusWheel;
    int _rank = NO_RANK;
    int _scatterCount = 0;
    /// Called off when the seat changes hands, so that a late picture is dropped.
    engine::ChildLifetime _avatarRequest{lifetime()};

    engine::ImagePtr _corner;
    engine::SpritePtr _avatarLayer;
    std::shared_ptr<GizmoAvatar> _avatar;
    std::shared_ptr<GizmoFrame> _frame;
    engine::SpritePtr _nameLayer;
    engine::ImagePtr _dimOverlay;
    std::shared_ptr<IScatterCounter> _scatterCounter;
    engine::SpritePtr _rankLayer;
    AnimatedNumberPtr _rankNumber;
    engine::SpritePtr _bannerLayer;
};

}
