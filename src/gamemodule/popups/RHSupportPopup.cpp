#include "gamemodule/popups/RHSupportPopup.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "gamemodule/services/StorePage.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/facebook/FacebookAPI.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace PopupLayers;

namespace {

constexpr std::string_view BACKGROUND = "background_colour";

/// From the stage's right edge to the close button's centre.
constexpr double CLOSE_MARGIN = 65;

constexpr engine::Point LIKE_HAND{46, 12};
constexpr LabelPadding LIKE_LABEL{80, 30};

constexpr DescriptorLayer entry(std::string_view name, std::string_view asset, double x, int row, const LayerText& text)
{
    return slicedButton(name, asset, SLICE9_BUTTON_GRID, {x, 418.0 + 96 * row, 360, 76}, text, 32);
}

constexpr DescriptorLayer problem(std::string_view name, int row, const LayerText& text)
{
    return entry(name, "slice9_button_red", MIDDLE - 192, row, text);
}

constexpr DescriptorLayer contact(std::string_view name, int row, const LayerText& text)
{
    return entry(name, "slice9_button_blue", MIDDLE + 192, row, text);
}

}

Descriptor RHSupportPopup::getDescriptor() const
{
    static constexpr DescriptorLayer DESCRIPTOR[]{
        backdrop(BACKGROUND),
        picture("lights", "backdrop_lights", MIDDLE, 384, 2),
        card("card", {MIDDLE, 516, 840, 356}),
        picture("emblem", "emblem_support", MIDDLE, 112),
        line(TEXT_TITLE, {MIDDLE, 232, 600, 84}, 54, GOLD, T(Language::SUPPORT_TITLE)),
        line(TEXT_INTRODUCTION, {MIDDLE, 294, 800, 54}, 32, RHColours::WHITE),
        problem(BUTTON_CONNECTION_ISSUE, 0, T(Language::SUPPORT_CONNECTION_ISSUE)),
        problem(BUTTON_PURCHASING_ISSUE, 1, T(Language::SUPPORT_PURCHASING_ISSUE)),
        problem(BUTTON_OTHER_PROBLEM, 2, T(Language::SUPPORT_OTHER_PROBLEMS)),
        contact(BUTTON_FEEDBACK, 0, T(Language::SUPPORT_FEEDBACK)),
        contact(BUTTON_RATE_THE_APP, 1, "Rate The Reel Haven"),
        contact(BUTTON_LIKE_US_ON_FACEBOOK, 2, "Us On Facebook"),
        hidden(iconButton(BUTTON_BACK, "blank", {65, 65, 64, 64})),
        with(iconButton(BUTTON_CLOSE, "close_button", {959, 65, 64, 64}, 20), &DescriptorLayer::pivotX, 32),
    };
    return DESCRIPTOR;
}

void RHSupportPopup::setup()
{
    SupportPopup::setup();
    stretchAcrossStage(BACKGROUND);
    component(BUTTON_CLOSE).setX(GameArea::visibleWidth() / 2 - CLOSE_MARGIN);
    setUpLikeButton();
    setText(TEXT_INTRODUCTION, "Welcome to The Reel Haven Slots");
}

void RHSupportPopup::setUpLikeButton()
{
    auto& like = component<ButtonOrvane>(BUTTON_LIKE_US_ON_FACEBOOK);
    like.setEnabled(Services::globalVars().platform() != PlatformEnum::WEB);
    like.addImage("fb_like_hand", LIKE_HAND.x, LIKE_HAND.y);
    like.addHorizontalPadding(LIKE_LABEL.before, LIKE_LABEL.after);
}

void RHSupportPopup::onRateTheApp()
{
    StorePage::openForRating();
    close();
}

void RHSupportPopup::onLikeUsOnFacebook()
{
    Services::facebookAPI().showAppFacebookPage();
    close();
}

}
