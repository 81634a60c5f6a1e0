#pragma once

#include "engine/display/Image.hpp"
#include "engine/tween/Timeline.hpp"
#include "games/slots/leaderboard/IScatterCounter.hpp"
#include "games/trellion/components/Font.hpp"

#include <string>

namespace reelhaven {

class Animation;
class TextFieldOrvane;

/// What a machine chooses of its scatter counter.
struct ScatterCounterSkin {
    Font fontType;
    int fontSize;
    engine::Color fontColour;
    std::string_view defaultTextureName;
    std::string_view seatedTextureName;
    std::string_view starPlayerTextureName;
    /// The middle of the badge, in the gizmo.
    double offsetFromLeft;
    double offsetFromTop;
    bool isBackgroundRotatingOnUpdate;
    std::string_view seatedPlayerAnimation;
    std::string_view starPlayerAnimation;
};

/// Shows how many scatter symbols a seat has collected, and by its background the seat's role in a bonus game.
class ScatterCounter : public IScatterCounter {
public:
    static constexpr std::string_view TYPE_DEFULT = "type_default";
    static constexpr std::string_view TYPE_SEATED = "type_seated";
    /// Every type that contains this one is a star type.
    static constexpr std::string_view TYPE_STARPLAYER = "type_starplayer";

    void setNumScattersCollected(int count) override { _count = count; }
    void setBackgroundType(std::string_view type) override;
    void update() override;
    void reset() override;

protected:
    explicit ScatterCounter(const ScatterCounterSkin& skin);

    void setUp() override;

    /// Whether `update` pulses.
    virtual bool updateWithAnimation() const;
    /// Empty for a type that has no badge.
    virtual std::string_view getBackgroundTextureName() const;
    virtual void updateTextVisibility();
    virtual engine::Color fontColour() const { return _skin.fontColour; }

    const std::string& backgroundType() const { return _backgroundType; }
    bool isStarType() const;
    bool countHasChanged() const;

private:
    void pulse();
    void changeBackground();
    void playEffect(std::string_view animationName);
    void removeEffect();

    ScatterCounterSkin _skin;
    int _count = 0;
    std::string _backgroundType{TYPE_DEFULT};
    bool _backgroundToChange = true;
    std::string _backgroundName;
    engine::ImagePtr _background = add<engine::Image>();
    std::shared_ptr<TextFieldOrvane> _countText;
    std::shared_ptr<Animation> _effect;
    engine::Timeline _pulse{lifetime()};
};

}
