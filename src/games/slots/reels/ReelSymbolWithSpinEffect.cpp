/*
 * Shows a still picture in the cell of a moving reel, and plays a win as separate animations in
 * the shared effects layer. The win's place, scale and file name are settled when it is asked for,
 * and showWin uses them after the delay, whatever the cell shows by then.
 */
#include "games/slots/reels/ReelSymbolWithSpinEffect.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "games/trellion/spriter/AnimationManager.hpp"

namespace reelhaven {

using namespace std::chrono_literals;
using engine::Tween;

ReelSymbolWithSpinEffect::ReelSymbolWithSpinEffect(std::string symbolName, const IGameConfig& config,
                                                   engine::Sprite& effectsContainer)
    : _config(config)
    , _effectsContainer(effectsContainer)
{
    setTouchable(false);
    updateSymbol(std::move(symbolName));
}

void ReelSymbolWithSpinEffect::updateSymbol(std::string symbolName, std::string_view suffix)
{
    _symbolName = std::move(symbolName);
    _picture->setTexture(_symbolName.empty() ? nullptr : AssetsManager::getTexture(_symbolName + std::string(suffix)));

    // In a cell that is higher than it was drawn for, the picture keeps its shape and its clear sides stick out.
    const engine::TexturePtr& texture = _picture->texture();
    // A 200 by 150 picture in a cell 200 wide and 180 high becomes 240 wide and starts at -20, so
    // it stays centred.
    const double width =
        texture ? _config.reelSymbolHeight * texture->width / texture->height : _config.reelSymbolWidth;
    _picture->readjustSize(width, _config.reelSymbolHeight);
    _picture->setX((_config.reelSymbolWidth - width) / 2);
}

void ReelSymbolWithSpinEffect::playWinAnimation(const WinAnimation& win)
{
    // A blank has no picture to take a scale from, and plays nothing.
    if (!_picture->texture()) {
        return;
    }
    // An automatic spin is under way before the delay is over, so the symbol is noted as it stands now.
    const engine::Point centre = _effectsContainer.globalToLocal(localToGlobal(cellCentre()));
    const double scale = _config.reelSymbolHeight / _picture->texture()->height;
    after(lifetime(), win.animationDelay, [=, this, fileName = _config.animationPrefix + _symbolName] {
        showWin(fileName, centre, scale, win.animationSpeed);
    });
}

void ReelSymbolWithSpinEffect::showWin(const std::string& fileName, engine::Point centre, double scale, double speed)
{
    constexpr double GROWTH = 0.3;

    const auto effect = _effectsContainer.add<Animation>(_config.winlineFxAnimationName);
    effect->setPosition(centre);
    effect->setScale(_config.winlineFxAnimationScale);
    effect->playByIndex(0);

    // A symbol without an animation of its own gets only the winline effect.
    if (!AnimationManager::getAnimationData(fileName)) {
        return;
    }
    const auto symbol = _effectsContainer.add<Animation>(fileName, speed);
    symbol->playByIndex(_config.winAnimationIndex);
    symbol->alignPivot();
    symbol->setPosition(centre);
    symbol->setScale(scale);
    // The growth is added to the scale, not multiplied: 0.75 reaches 1.05 at 0.2 s, shrinks back
    // between 0.4 s and 0.6 s, and the symbol has faded out at 0.8 s.
    Tween(*symbol, 0.2s).to(SCALE, scale + GROWTH).start(lifetime());
    Tween(*symbol, 0.2s).to(SCALE, scale).delay(0.4s).start(lifetime());
    Tween(*symbol, 0.2s).to(ALPHA, 0).delay(0.6s).start(lifetime());
}

}
