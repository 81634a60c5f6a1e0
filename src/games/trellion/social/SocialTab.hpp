#pragma once

#include "games/trellion/social/SocialParts.hpp"

namespace reelhaven {

/// A round badge with a number. It is hidden at 0.
class SocialCounter final : public engine::Sprite {
public:
    SocialCounter();

    int value() const { return _value; }
    void updateCounter(int value);

private:
    TextFieldPtr _text;
    int _value = 0;
};

/// The handle of one layer of the side panel. Its origin is the middle of its right edge.
class SocialTab final : public engine::Sprite {
public:
    static constexpr engine::EventType<engine::Touch> TOUCH{"TOUCH", engine::Bubbles::Yes};

    static constexpr std::string_view GIFT = "social_sidetab_gift";
    static constexpr std::string_view BUDDY = "social_sidetab_buddies";
    static constexpr std::string_view CHAT = "social_sidetab_chat";

    explicit SocialTab(std::string_view picture);

    /// Glows if the number has grown.
    void updateCounter(int value);
    void playGlow();

private:
    std::shared_ptr<SocialCounter> _counter;
    std::shared_ptr<class Animation> _glow;
};

}
