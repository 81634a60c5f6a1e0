/*
 * Turns sizes and asset names into Reelhaven's controls. Buttons and some other components receive
 * the factory itself, so that they can get their own parts from it. Pictures come from the
 * AssetsManager and pass through sizedImage, where NaN stands for a size that was not given.
 * Stretchable pictures all go through getScale9Image, which getBackground and getTextBox use with
 * grids of their own.
 */
#include "gamemodule/components/RHComponentFactory.hpp"

#include "engine/controls/List.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Gpu.hpp"
#include "gamemodule/components/ButtonOrvaneRH.hpp"
#include "gamemodule/components/RHLoadingIndicator.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "games/trellion/components/Alphabet.hpp"
#include "games/trellion/components/AnimatedButton.hpp"
#include "games/trellion/components/ChatBox.hpp"
#include "games/trellion/components/DescriptorLayer.hpp"
#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

#include <cmath>

namespace reelhaven {

using engine::ImagePtr;
using engine::make;
using engine::NodePtr;
using engine::Rectangle;

namespace {

constexpr OrvaneLogger LOG("RHComponentFactory");
constexpr double BLENDE_ALPHA = 0.5;

/// Some of the framework's records name a picture by the path of its source file.
std::string_view pictureNameIn(std::string_view asset)
{
    constexpr std::string_view EXTENSION = ".png";
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole text. So
    // "ui/close.png" and "close" both become "close".
    const std::string_view name = asset.substr(asset.rfind('/') + 1);
    return name.ends_with(EXTENSION) ? name.substr(0, name.size() - EXTENSION.size()) : name;
}

ImagePtr sizedImage(engine::TexturePtr texture, double width, double height)
{
    ImagePtr image = make<engine::Image>(std::move(texture));
    // NaN leaves that side at the texture's own size: a width of 200 with a NaN height changes the
    // width alone. An ordinary comparison could not detect it, since NaN is unequal even to
    // itself.
    if (!std::isnan(width)) {
        image->setWidth(width);
    }
    if (!std::isnan(height)) {
        image->setHeight(height);
    }
    return image;
}

engine::TexturePtr blackTexture()
{
    const auto pixel = std::make_shared<engine::Bitmap>(engine::Bitmap{1, 1, {0, 0, 0, '\xFF'}});
    // One pixel is enough, because a single colour can be stretched to any size. The upload needs
    // a current stage, and each call makes another texture.
    return engine::Texture::whole(engine::Stage::current().gpu().createTexture(pixel));
}

}

ButtonPtr RHComponentFactory::getButton(double width, double height, std::string_view asset)
{
    // The asset may be a path here, whereas getAnimatedButton and getScale9Button hand theirs on
    // as it is.
    return make<ButtonOrvaneRH>(width, height, pictureNameIn(asset), this);
}

std::shared_ptr<AnimatedButton> RHComponentFactory::getAnimatedButton(double width, double height,
                                                                      std::string_view asset)
{
    return make<AnimatedButton>(width, height, asset, this);
}

TextFieldPtr RHComponentFactory::getTextField(double width, double height)
{
    return make<TextFieldOrvane>(RHFonts::AVENIR_NEXT_CONDENSED_COMMON, width, height);
}

NodePtr RHComponentFactory::getBackground(double width, double height, std::string_view asset)
{
    LOG.warn("WARNINRG: getBackground is deprecated function. Use scale9 instead!");
    // A grid gives the stretchable middle of the picture. The first leaves 32 pixels at the left
    // and top unstretched and stretches an area of 23 by 23.
    const Rectangle grid = asset == "popup_bg" ? Rectangle{32, 32, 23, 23} : Rectangle{23, 21, 10, 371};
    return getScale9Image(pictureNameIn(asset), width, height, grid);
}

NodePtr RHComponentFactory::getFrame(double, double, std::string_view)
{
    // There is no frame in this look, so callers have to do without a node.
    return nullptr;
}

ImagePtr RHComponentFactory::getImage(double width, double height, std::string_view asset)
{
    const std::string_view name = asset.substr(asset.rfind('/') + 1);
    // A real picture of that name wins; the drawn pixel only stands in where none is loaded. Only
    // the path is cut off here, so an extension remains part of the name.
    const bool plainBlack = name == "black_rectangle" && !AssetsManager::findTexture(name);
    engine::TexturePtr texture = plainBlack ? blackTexture() : AssetsManager::getTexture(name);
    return texture ? sizedImage(std::move(texture), width, height) : nullptr;
}

NodePtr RHComponentFactory::getTournamentBudies(double, double, std::string_view)
{
    return nullptr;
}

NodePtr RHComponentFactory::getBlende()
{
    // The size is taken from the stage at the time of the call and does not follow a later resize.
    const auto blende = make<engine::Quad>(GameArea::stageWidth(), GameArea::stageHeight(), engine::BLACK);
    blende->setName("blende");
    blende->setAlpha(BLENDE_ALPHA);
    return blende;
}

std::shared_ptr<TextBox> RHComponentFactory::getTextBox(const DescriptorLayer& layer)
{
    ImagePtr background = getScale9Image("text_input_box", layer.width, layer.height, Rectangle{5, 5, 3, 3});
    return make<TextBox>(layer.width, layer.height, std::move(background), "Arial");
}

std::shared_ptr<ChatBox> RHComponentFactory::getChatBox(const DescriptorLayer& layer)
{
    return make<ChatBox>(layer.width, layer.height);
}

std::shared_ptr<Alphabet> RHComponentFactory::getAlphabet(const DescriptorLayer& layer)
{
    return make<Alphabet>(layer.width, layer.height, *this);
}

std::shared_ptr<engine::List> RHComponentFactory::getList(double width, double height, std::string_view)
{
    return make<engine::List>(width, height);
}

ImagePtr RHComponentFactory::getScale9Image(std::string_view asset, double width, double height, const Grid& grid)
{
    ImagePtr image = sizedImage(AssetsManager::getTexture(asset), width, height);
    // With a grid at x 5 and width 3, a texture 13 wide keeps 5 pixels on either side. Drawn 200
    // wide, its middle fills the remaining 190.
    image->setScale9Grid(grid);
    return image;
}

ButtonPtr RHComponentFactory::getScale9Button(std::string_view asset, double width, double height, const Grid& grid)
{
    return make<ButtonOrvaneRH>(width, height, asset, this, grid);
}

NodePtr RHComponentFactory::getLoadingIndicator(const DescriptorLayer&)
{
    return make<RHLoadingIndicator>();
}

NodePtr RHComponentFactory::getAnimation(const DescriptorLayer& layer)
{
    // A layer without a play speed runs at normal speed, 1.
    return Animation::getAnimation(layer.assetName, layer.playSpeed.value_or(1));
}

}
