/*
 * Dresses spinning reels with a backdrop, a frame, a lines plate and sounds. onTableProperties()
 * builds the layers from back to front, and the subclass draws the frame through createFrameArt().
 * The spin loop starts in startSpin() and is stopped by the last reel or by disposal. A press only
 * dispatches a message; the spin itself has to come back through startSpin().
 */
#include "gamemodule/games/common/FramedReels.hpp"

#include "engine/core/Loop.hpp"
#include "games/slots/reels/PoorConnectionNotice.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/sound/SoundManager.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace std::chrono_literals;
using engine::HAlign;
using engine::VAlign;

namespace {

constexpr std::string_view SPIN_LOOP = "REELS_SPIN_LOOP";
constexpr int SPIN_LOOP_REPEATS = 99;

/// How much larger the frame is than the window.
constexpr double FRAME_EXTRA_WIDTH = 20;
constexpr double FRAME_EXTRA_HEIGHT = 15;

}

FramedReels::FramedReels(const IGameConfig& config, const Skin& skin)
    : ReelsWithSpinEffect(config)
    , _skin(skin)
{
}

void FramedReels::onTableProperties(const ITableProperties& properties)
{
    ReelsWithSpinEffect::onTableProperties(properties);
    createReelsBackground();
    createReelStrips();
    // The visible window starts one symbol height plus 3 below the container's origin; what the
    // strips hold above that stays hidden.
    _reelsContainer->setMask(
        engine::Rectangle{0, _config.reelSymbolHeight + 3, _config.reelsFrameWidth, _config.reelsFrameHeight});
    // Calls the subclass's createFrameArt(), which could not be reached from this class's
    // constructor.
    createReelsFront();
    _winlines = createWinlines();
    createReelsSpinOverlayButton();
}

void FramedReels::createReelsBackground()
{
    const auto back = add<engine::Image>(AssetsManager::getTexture(_skin.backTexture));
    back->readjustSize(_config.reelsFrameWidth, _config.reelsFrameHeight);
    back->alignPivot();
    back->setAlpha(_skin.backAlpha);
}

// A window of 780 by 390 gives a frame of 800 by 405, from (-400, -202.5).
engine::Rectangle FramedReels::frameBounds() const
{
    const double width = _config.reelsFrameWidth + FRAME_EXTRA_WIDTH;
    const double height = _config.reelsFrameHeight + FRAME_EXTRA_HEIGHT;
    return {-width / 2, -height / 2, width, height};
}

void FramedReels::createReelsFront()
{
    const engine::Rectangle frame = frameBounds();
    const auto art = _reelsFrameContainer->add<Sprite>();
    createFrameArt(*art);
    // The art has to be in the group by now, since the stretch works on its content.
    art->setSize(frame.width, frame.height);
    // The art's x 0 goes to the window's left edge, half the extra width inside the frame: -400 +
    // 10 = -390 for a window 780 wide.
    art->setPosition(frame.x + FRAME_EXTRA_WIDTH / 2, frame.y);

    createLinesPlate();
    _poorConnectionNotice = _reelsFrameContainer->add<PoorConnectionNotice>();
}

void FramedReels::createLinesPlate()
{
    const auto plate = _reelsFrameContainer->add<engine::Image>(AssetsManager::getTexture("20lines_horizontal"));
    plate->alignPivot(HAlign::Center, VAlign::Bottom);
    // The plate's lower edge overlaps the frame's top by 5.
    plate->setY(frameBounds().y + 5);

    const auto label = _reelsFrameContainer->add<TextFieldOrvane>(_skin.labelFont, 117, 25, _skin.labelSize);
    label->setName("linesLabel");
    label->setHAlign(HAlign::Center);
    // Puts the pivot at the label's bottom centre, so that it lines up with the plate, 3 lower.
    label->setPivot(label->designedWidth() / 2.0, label->designedHeight());
    label->setY(plate->y() + 3);
    label->setText(Language::getInstance().getPhrase(Language::RH_GAME_X_LINES, {static_cast<int>(WINLINE_COUNT)}));
}

void FramedReels::startSpin()
{
    ReelsWithSpinEffect::startSpin();
    // A loop left over from an earlier spin would otherwise sound together with the new one.
    SoundManager::getInstance().stopSound(SPIN_LOOP);
    SoundManager::getInstance().playSound("SPIN_CLICK", 0.4);
    // Lets the click be heard first. The timer is bound to the reels' lifetime, so that it does
    // not start the loop after they are gone.
    after(lifetime(), 0.1s, [] { SoundManager::getInstance().playSound(SPIN_LOOP, 0.65, SPIN_LOOP_REPEATS); });
}

void FramedReels::onReelStop(const ReelSpinEvent& event)
{
    ReelsWithSpinEffect::onReelStop(event);
    // Earlier reels leave the loop running; the highest index is taken as the end of the spin.
    if (event.reelIndex == REEL_COUNT - 1) {
        SoundManager::getInstance().stopSound(SPIN_LOOP);
    }
}

void FramedReels::poorNetworkConnection(bool visible)
{
    ReelsWithSpinEffect::poorNetworkConnection(visible);
    // The notice does not exist until createReelsFront() has run, and a call before that has
    // nothing to show.
    if (_poorConnectionNotice) {
        _poorConnectionNotice->setVisible(visible);
    }
}

void FramedReels::onReelsPress()
{
    Services::dispatcher().dispatch(ReelsMessage{.action = ReelsMessage::REELS_PRESSED});
}

void FramedReels::onDispose()
{
    // The sound belongs to the shared SoundManager, so it could play on after the reels are
    // disposed in mid-spin.
    SoundManager::getInstance().stopSound(SPIN_LOOP);
    ReelsWithSpinEffect::onDispose();
}

}
