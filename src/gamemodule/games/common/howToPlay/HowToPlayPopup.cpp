/*
 * Builds a popup with two tabbed pages and keeps both for as long as it is open. open() gets the
 * popup from the manager, make() lays out the fixed parts and both pages once, and showPage()
 * swaps pages by fading out the old sheet and filling a new one. A sheet only borrows the rows
 * from its page, so they are detached before the sheet is disposed, and disposed themselves with
 * the popup. Whatever belongs to one showing runs on _showing, which is called off at the next.
 */
#include "gamemodule/games/common/howToPlay/HowToPlayPopup.hpp"

#include "engine/tween/Tween.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/carnivalLoops/CLGameConfig.hpp"
#include "gamemodule/games/cavernQuest/CQGameConfig.hpp"
#include "gamemodule/games/gummyFall/GFGameConfig.hpp"
#include "gamemodule/games/luckyDials/LDGameConfig.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace engine;

namespace {

/// Closes a popup when its owner ends.
class ClosesWith final : public Registration {
public:
    ClosesWith(Lifetime& owner, Popup& popup)
        : Registration(owner)
        , _popup(popup)
    {
    }

private:
    void release() override { _popup.close(); }

    // A plain reference is enough, as the popup owns this object through _table.
    Popup& _popup;
};

constexpr double SCREEN_HEIGHT = GameArea::DESIGNED_GAME_HEIGHT;
// The origin is the middle of the screen, so the bottom edge is -TOP.
constexpr double TOP = -SCREEN_HEIGHT / 2;
constexpr double BACKGROUND_WIDTH = 980;
constexpr double PILLAR_X = 420;
constexpr double CLOSE_BUTTON_INSET = 48;
// With the margin, the left tab runs from -414 to -2 and the right one from 2 to 414, just inside
// the pillars at 420.
constexpr Point TAB_SIZE{412, 64};
constexpr double TAB_MARGIN = 2;

constexpr Seconds PAGE_FADE_TIME = 0.25s;
constexpr Seconds DROP_IN_TIME = 1.5s;
constexpr Seconds ROW_DELAY = 0.05s;
constexpr double DROP_DISTANCE = 450;

// Its address fits the plain function pointer in the style, so a constant style can name a config
// type without building one.
template <typename Config>
std::unique_ptr<IGameConfig> makeConfig()
{
    return std::make_unique<Config>();
}

// The two wheel machines differ only in their config and their pillar picture.
template <typename Config>
constexpr HowToPlayStyle wheelMachineStyle(std::string_view pillar)
{
    return {
        .config = makeConfig<Config>,
        .pillar = pillar,
        .pillarFlipLeft = true,
        .pillarRepeatY = false,
        .font = RHFonts::AVENIR_NEXT_CONDENSED_COMMON,
        .textOffsetY = 5,
        .colorBackground = 0x283A79,
        .colorRoundedRect = 0x120B36,
        .colorWinlineDots = 0x283A79,
        .winlineThickness = 15,
    };
}

}

const HowToPlayStyle HowToPlayPopup::LD_STYLE = wheelMachineStyle<LDGameConfig>("paytable_bar_luckydials");
const HowToPlayStyle HowToPlayPopup::CL_STYLE = wheelMachineStyle<CLGameConfig>("paytable_bar_carnivalloops");
const HowToPlayStyle HowToPlayPopup::CQ_STYLE{
    .config = makeConfig<CQGameConfig>,
    .pillar = "paytable_bar_cavy",
    .pillarFlipLeft = true,
    .pillarRepeatY = true,
    .font = RHFonts::SOURCE_SANS,
    .textOffsetY = 4,
    .colorBackground = 0x120D36,
    .colorRoundedRect = 0x283A79,
    .colorWinlineDots = 0x120D36,
    .winlineThickness = 20,
};
const HowToPlayStyle HowToPlayPopup::GF_STYLE{
    .config = makeConfig<GFGameConfig>,
    .pillar = "paytable_pillar",
    .pillarFlipLeft = false,
    .pillarRepeatY = false,
    .font = RHFonts::COOPER,
    .textOffsetY = 0,
    .colorBackground = 0x8CE1EC,
    .colorRoundedRect = 0x4674A1,
    .colorWinlineDots = 0x5B94B7,
    .winlineThickness = 20,
};

void HowToPlayPopup::open(const ITableProperties* tableProperties, const HowToPlayStyle& style, Lifetime& table)
{
    if (!tableProperties) {
        return;
    }
    // Without a popup from the manager nothing is built, and the call has no effect.
    if (const auto popup = PopupManager::getInstance().addPopup<HowToPlayPopup>(RHPopupManager::HOW_TO_PLAY)) {
        popup->make(*tableProperties, style);
        // The message that sends the player back to the lobby may have come before the popup opened, while the
        // machine was still on show. The machine's own end cannot be missed.
        if (!popup->_table) {
            popup->_table = std::make_unique<ClosesWith>(table, *popup);
        }
    }
}

void HowToPlayPopup::make(const ITableProperties& tableProperties, const HowToPlayStyle& style)
{
    // The manager hands out the popup that is open already.
    if (_sheet) {
        // _sheet is set by the first showPage(), so it also marks the popup as built.
        return;
    }
    // Kept before the parts are added, because addPillars() and addTab() read the copy, the latter
    // again at every change of page.
    _style = style;

    // It shows the machine's pictures, which go with the table, also while it waits behind another popup.
    Services::bus().on<GoBackToLobbyMessage>(lifetime(), [this] { close(); });

    add<Quad>(BACKGROUND_WIDTH, SCREEN_HEIGHT, style.colorBackground)->alignPivot();
    addPicture(*this, "paytable_light", {-PILLAR_X, TOP})->setSize(2 * PILLAR_X, SCREEN_HEIGHT);
    addPillars();
    addCloseButton();

    const std::unique_ptr<IGameConfig> config = style.config();
    _payTable = makePayTablePage(tableProperties, *config, style);
    _winLines = makeWinLinesPage(*config, style);
    showPage(_payTable);
}

void HowToPlayPopup::onDispose()
{
    // This object refers to the popup, so it goes before the popup is torn down.
    _table.reset();
    // The rows of the page that is not on show have no parent.
    for (const HowToPlayPage* page : {&_payTable, &_winLines}) {
        for (const SpritePtr& row : page->rows) {
            row->dispose();
        }
    }
    Popup::onDispose();
}

void HowToPlayPopup::addPillars()
{
    // Repeated pillars go down by one picture height at a time until they pass the bottom edge.
    // Stretched ones are done after the first pair.
    for (double y = TOP; y < -TOP;) {
        const ImagePtr right = addPicture(*this, _style.pillar, {PILLAR_X, y});
        // A picture without a texture gives no height to go on by, and the loop might not end.
        if (!right->texture()) {
            return;
        }
        const ImagePtr left = addPicture(*this, _style.pillar, {-PILLAR_X, y});
        if (_style.pillarFlipLeft) {
            // Mirrored about its left edge, the picture reaches outwards from -420, as the right
            // one does from 420.
            left->setScaleX(-1);
        } else {
            // Unmirrored, it is anchored by its right edge instead and covers the same strip.
            left->setPivotX(left->width());
        }
        if (!_style.pillarRepeatY) {
            right->setHeight(SCREEN_HEIGHT);
            left->setHeight(SCREEN_HEIGHT);
            return;
        }
        y += right->height();
    }
}

void HowToPlayPopup::addCloseButton()
{
    const ButtonPtr button = addChild(factory().getButton(36, 35, "button_close"));
    button->setName("button_close");
    button->alignPivot();
    button->setPosition(GameArea::visibleWidth() / 2 - CLOSE_BUTTON_INSET, TOP + CLOSE_BUTTON_INSET);
    button->on(TRIGGERED, lifetime(), [this] { close(); });
}

void HowToPlayPopup::showPage(const HowToPlayPage& page)
{
    // Comes first, so that rows still dropping from the last showing are not moved by two tweens
    // at once.
    _showing.cancelAll();
    if (_sheet) {
        Sprite& previous = *_sheet;
        // The old tabs must not answer while they fade.
        previous.setTouchable(false);
        const auto discard = [&previous] {
            // The rows are needed again when their tab is tapped, so disposing the sheet must not
            // take them along.
            previous.removeChildren();
            previous.dispose();
        };
        // Runs on the popup's lifetime, not on _showing: a second change of page within the fade
        // would otherwise leave this sheet half faded and never discarded.
        Tween(previous, PAGE_FADE_TIME).to(ALPHA, 0).onComplete(discard).start(lifetime());
    }
    _sheet = add<Sprite>();
    Tween(*_sheet, PAGE_FADE_TIME).fromTo(ALPHA, 0, 1).start(lifetime());

    dropRowsIn(page);
    for (const auto& step : page.showSteps) {
        step(_showing);
    }
    // The tabs are made anew for each sheet. The selected one is found by the page's address, so
    // showPage() has to be given one of the two members and not a copy.
    addTab("payTableTab", "Pay Table", -TAB_MARGIN - TAB_SIZE.x, _payTable, &page == &_payTable);
    addTab("winLinesTab", "Win Lines", TAB_MARGIN, _winLines, &page == &_winLines);
}

void HowToPlayPopup::dropRowsIn(const HowToPlayPage& page)
{
    double y = page.firstRowY;
    // The bottom row falls first. With ten rows the top one waits 9 x 0.05 = 0.45 s and the last
    // one not at all.
    std::size_t rowsBelow = page.rows.size();
    for (const SpritePtr& row : page.rows) {
        _sheet->addChild(row)->setY(y - DROP_DISTANCE);
        Tween(*row, DROP_IN_TIME)
            .to(Y, y)
            .ease(ease::elasticOutWith(0.5, 0.4))
            .delay(ROW_DELAY * static_cast<double>(--rowsBelow))
            .start(_showing);
        y += page.rowHeight;
    }
}

void HowToPlayPopup::addTab(std::string name, std::string_view label, double x, const HowToPlayPage& page,
                            bool selected)
{
    const ButtonPtr tab = addBoxButton(*_sheet, {x, TOP + 16, TAB_SIZE.x, TAB_SIZE.y}, 0, _style.colorRoundedRect);
    tab->setName(std::move(name));
    // The reference stays good because both pages are members of the popup.
    tab->on(TRIGGERED, lifetime(), [this, &page] { showPage(page); });

    if (selected) {
        addNineSlice(tab->content(), "paytable_tab_rim", RIM_GRID, {0, 0, TAB_SIZE.x, TAB_SIZE.y});
    }
    const TextFieldPtr text = addCentredText(tab->content(), _style.font, 36, TAB_SIZE * 0.5, TAB_SIZE);
    text->setText(label);
    text->setAlpha(selected ? 1 : 0.5);
}

}
