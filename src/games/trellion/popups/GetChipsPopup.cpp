/*
 * Builds the chips store and slides its packages in from the right. setup() creates the layers and
 * moves the corner pieces out to the edges of the visible stage. init() then makes one button per
 * package shown, lets addFyber() add to them, sets them all moving and fades the loading
 * indicator. The buttons wait in _buttons between those steps, so their order there decides both
 * the plinth and the place on the stage. A press locks the popup for a moment before it reaches
 * the caller's action.
 */
#include "games/trellion/popups/GetChipsPopup.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

#include <algorithm>
#include <span>

namespace reelhaven {

using engine::Tween;

namespace {

using namespace PopupLayers;

constexpr OrvaneLogger LOG("GetChipsPopup");

constexpr std::string_view BACKGROUND = "background";
constexpr std::string_view LIGHTS = "lights";
constexpr std::string_view PATTERN_ON_LEFT = "pattern_on_left";
constexpr std::string_view PATTERN_ON_RIGHT = "pattern_on_right";
constexpr std::string_view LOADING_INDICATOR = "loading_indicator";

constexpr engine::Seconds LOCK_TIME{3};
constexpr engine::Seconds SLIDE_TIME{0.5};
constexpr engine::Seconds SLIDE_STAGGER{0.05};
constexpr engine::Seconds INDICATOR_FADE_TIME{0.3};

constexpr double TOP_ROW_Y = -250;
constexpr double BOTTOM_ROW_Y = 50;
constexpr double BUTTON_PITCH = 230;
constexpr double BUTTON_MARGIN = 15;
constexpr int ROWS = 2;

/// The packages that the two rows hold across the stage, each row centred with a margin at either end.
std::size_t packagesThatFit()
{
    // At a visible width of 1024 this is 1054 / 230, cut to 4 per row, so 8 packages in all. A
    // stage too narrow for one package still gets one per row.
    const int perRow = static_cast<int>((GameArea::visibleWidth() + 2 * BUTTON_MARGIN) / BUTTON_PITCH);
    return static_cast<std::size_t>(ROWS * std::max(perRow, 1));
}

}

Descriptor GetChipsPopup::getDescriptor() const
{
    // The array is static, so it outlives the call that returns it.
    static constexpr DescriptorLayer DESCRIPTOR[]{
        backdrop(BACKGROUND),
        with(boxed(LIGHTS, TYPE_IMAGE, "backdrop_lights", {MIDDLE, 384, 1024, 768}), &DescriptorLayer::touchable,
             false),
        picture(PATTERN_ON_LEFT, "corner_pattern", PATTERN_SIZE / 2, PATTERN_SIZE / 2),
        picture(PATTERN_ON_RIGHT, "corner_pattern", 1024 - PATTERN_SIZE / 2, 768 - PATTERN_SIZE / 2, -1),
        line(TITLE, {MIDDLE, 68, 600, 80}, 56, GOLD),
        iconButton(BUTTON_CLOSE, "get_chips_exit", {964, 60, 72, 72}, 20),
        {.layerName = LOADING_INDICATOR, .type = TYPE_LOADING_INDICATOR, .x = MIDDLE, .y = 384},
    };
    return DESCRIPTOR;
}

void GetChipsPopup::setup()
{
    SlidingPopup::setup();
    stretchAcrossStage(BACKGROUND);
    stretchAcrossStage(LIGHTS);

    // Half of the width that the stage shows beyond the designed one; it is 0 when the two are
    // equal, and the corner pieces then stay put.
    const double margin = (GameArea::visibleWidth() - GameArea::DESIGNED_GAME_WIDTH) / 2;
    // The distance is added to the layer's current x, so shifting a layer twice would move it
    // twice as far.
    const auto shift = [this](std::string_view layer, double way) {
        component(layer).setX(component(layer).x() + way);
    };
    shift(PATTERN_ON_LEFT, -margin);
    shift(PATTERN_ON_RIGHT, margin);
    shift(BUTTON_CLOSE, margin);
    closeOn(BUTTON_CLOSE);
}

void GetChipsPopup::init(const AvailableChipProducts& catalogue, PressAction onPress)
{
    // The lock comes before the action, so the popup already ignores touches while the action
    // runs.
    takeChipProducts(catalogue.chipProducts, [this, onPress = std::move(onPress)](const ChipProduct& product) {
        lockForAMoment();
        onPress(product);
    });
    // This must stand between its neighbours: takeChipProducts() empties _buttons first, and
    // slideButtonsIn() places just what it finds there.
    addFyber();
    slideButtonsIn();

    Node& indicator = component(LOADING_INDICATOR);
    Tween(indicator, INDICATOR_FADE_TIME)
        .to(ALPHA, 0)
        .onComplete([&indicator] { indicator.setVisible(false); })
        .start(lifetime());
}

// Every catalogue package is made through this virtual method, so a subclass can put its own kind
// of button in the store.
GetChipsPopup::PackageButton GetChipsPopup::getButton(int position, const ChipProduct& product, PressAction onPress)
{
    return engine::make<GetChipsPopupButton>(position, product, std::move(onPress));
}

void GetChipsPopup::takeChipProducts(const std::vector<ChipProduct>& products, const PressAction& onPress)
{
    // A second init() replaces the packages of the first, including buttons that addFyber() put
    // among them.
    for (const PackageButton& earlier : _buttons) {
        earlier->dispose();
    }
    _buttons.clear();
    // A catalogue longer than the rows hold shows its first packages, as many as fit; the first goes last.
    const auto shown = std::span(products).first(std::min(products.size(), packagesThatFit()));
    // Positions follow the reversed order: of three products A, B and C, C gets position 1 and A
    // gets position 3.
    for (auto product = shown.rbegin(); product != shown.rend(); ++product) {
        _buttons.push_back(getButton(static_cast<int>(_buttons.size()) + 1, *product, onPress));
    }
}

void GetChipsPopup::slideButtonsIn()
{
    const int count = static_cast<int>(_buttons.size());
    // An odd package goes to the top row: 5 packages make 3 above and 2 below, and index 3 becomes
    // column 0 of the bottom row.
    const int inTopRow = (count + 1) / 2;
    int index = 0;
    for (const PackageButton& package : _buttons) {
        const bool onTop = index < inTopRow;
        const int inRow = onTop ? inTopRow : count - inTopRow;
        const int column = onTop ? index : index - inTopRow;

        addChild(package);
        package->setPosition(GameArea::visibleWidth(), onTop ? TOP_ROW_Y : BOTTOM_ROW_Y);
        // The target is a left edge measured from the popup's centre. Three in a row end at -330,
        // -100 and 130, and with a button width of 200 the row spans -330 to 330. Each button
        // starts 0.05 seconds after the one before it.
        Tween(*package, SLIDE_TIME)
            .to(X, BUTTON_PITCH * (column - inRow / 2.0) + BUTTON_MARGIN)
            .delay(SLIDE_STAGGER * index++)
            .start(lifetime());
    }
}

void GetChipsPopup::lockForAMoment()
{
    // The text repeats the length of LOCK_TIME by hand, so the two must be changed together.
    LOG.info("Disabling all chip packages for 3 sec");
    setTouchable(false);
    after(lifetime(), LOCK_TIME, [this] { setTouchable(true); });
}

}
