/*
 * Builds a page of the side panel from its Look: a card with a centred title inside the content
 * sprite, and a tab beside it.
 */
#include "games/trellion/social/SocialLayer.hpp"

#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/social/SocialCenter.hpp"

namespace reelhaven {

namespace {

constexpr engine::Rectangle BACKGROUND_GRID{23, 23, 55, 51};
constexpr engine::Rectangle TITLE_BOX{SocialCenter::MARGIN / 2, 20, SocialCenter::WIDTH - SocialCenter::MARGIN, 50};
constexpr engine::Color TITLE_COLOR = 0xFFE27A;
constexpr double TAB_X = 15;

}

SocialBackground::SocialBackground(std::string_view picture, double width)
    : Image(AssetsManager::getTexture(picture))
{
    setScale9Grid(BACKGROUND_GRID);
    // Divided by the scale that is applied on screen: a stage 1080 high at a scale of 1.5 needs a
    // card of 720.
    setSize(width, GameArea::stageHeight() / GameArea::scaleY());
}

SocialLayer::SocialLayer(const Look& look)
    : _openEvent(look.openEvent)
{
    setName(std::string(look.name));
    _content->setName("content");
    _content->add<SocialBackground>(look.background, SocialCenter::WIDTH);

    _title = addSocialText(*_content, TITLE_BOX, 30, look.title);
    _title->setName("title");
    _title->setColor(TITLE_COLOR);
    _title->center();

    // A sibling of the content, not its child, so it stays in view when the content is hidden.
    _tab = add<SocialTab>(look.tab);
    _tab->setPosition(TAB_X, look.tabY);
}

}
