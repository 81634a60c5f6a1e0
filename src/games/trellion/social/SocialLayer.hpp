#pragma once

#include "games/trellion/social/SocialTab.hpp"

namespace reelhaven {

/// A card of the screen's full height.
class SocialBackground final : public engine::Image {
public:
    static constexpr std::string_view GIFT = "social_slice";
    static constexpr std::string_view BUDDY = GIFT;
    static constexpr std::string_view CHAT = GIFT;
    static constexpr std::string_view GIZMO_DETAILS = GIFT;

    explicit SocialBackground(std::string_view picture, double width = 600);
};

/// One page of the side panel: a tab that always shows, and a titled card that the panel shows and hides.
class SocialLayer : public engine::Sprite {
public:
    virtual void setContentVisible(bool visible) { _content->setVisible(visible); }

    /// What the panel dispatches when this layer comes into view.
    const engine::EventType<>& openEvent() const { return _openEvent; }

protected:
    /// Where the first thing below the title goes.
    static constexpr engine::Point BODY_POSITION{26, 70};

    struct Look {
        std::string_view name;
        std::string_view title;
        std::string_view background;
        std::string_view tab;
        double tabY = 0;
        engine::EventType<> openEvent;
    };

    explicit SocialLayer(const Look& look);

    Sprite& content() const { return *_content; }
    TextFieldOrvane& title() const { return *_title; }
    SocialTab& tab() const { return *_tab; }

private:
    engine::EventType<> _openEvent;
    engine::SpritePtr _content = add<Sprite>();
    TextFieldPtr _title;
    std::shared_ptr<SocialTab> _tab;
};

}
