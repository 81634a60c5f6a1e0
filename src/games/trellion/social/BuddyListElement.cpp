/*
 * Builds and runs one buddy's row, which opens to show level, number of buddies and balance.
 * buildParts makes the buttons and a hidden layer of details; updateState shows the buttons that
 * fit the relationship and the location. A press on the background only announces SHOW_DETAILS,
 * and the list answers it by calling open or close, which fade the same pieces in and out. Opening
 * also asks for the player's details, whose arrival fills the texts.
 */
#include "games/trellion/social/BuddyListElement.hpp"

#include "engine/tween/Tween.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/social/SocialEvent.hpp"
#include "infrastructure/buddy/RelationshipStatusEnum.hpp"

#include <algorithm>

namespace reelhaven {

using engine::Tween;

namespace {

struct Rank {
    std::string_view title;
    int minimumLevel;
};

// Ordered from the highest minimum down, since the search takes the first one reached: level 9
// passes over 24, 12 and 10 and gives Shark.
constexpr Rank LEVEL_RANKS[]{{"Millionaire", 24}, {"Royalty", 12}, {"High Roller", 10},
                             {"Shark", 8},        {"Rookie", 6},   {"Beginner", 1}};

constexpr double BAND_HEIGHT = BuddyListElement::HEIGHT_OF_DETAILS / BuddyListElement::NUMBER_OF_DETAILS;
constexpr std::string_view BAND_ICONS[]{"social_levelspot", "social_buddies", "social_chip"};
constexpr double ICON_X = 40;
constexpr double OVERLAY_ALPHAS[]{0.12, 0.09, 0.06, 0.03};
constexpr double LOCATION_ALPHA = 0.8;
constexpr double OPEN_NAME_SCALE = 1.1;
constexpr engine::Seconds FADE_STEP{0.1};

}

// The base class is initialised before _buddy, so it reads the name and the id before the pointer
// is moved away.
BuddyListElement::BuddyListElement(std::size_t index, BuddyPtr details)
    : SocialListElement(index, details->playerName.value_or(""), details->playerId)
    , _buddy(std::move(details))
{
    setName("buddy" + getPlayerId());
    addEventListener(BuddyEvent::PLAYER_DETAILS_LOADED, this, &BuddyListElement::onPlayerDetailsLoaded);
    on(SocialEvent::SOCIAL_VIEW_UPDATE, lifetime(),
       [this](const std::string_view& type) { _mayJoin = type == SocialEvent::LOBBY; });
}

void BuddyListElement::buildParts()
{
    // Comes first so that the details lie beneath the ring and the buttons.
    buildDetails();
    _onlineRing = addSocialPicture(*this, "social_photo_online", {5, 5});
    _onlineRing->setName("onlineRing");
    _joinButton = addButton("join", RIGHT_SLOT, "social_button_play");
    _acceptButton = addButton("accept", RIGHT_SLOT, "social_button_yes_green");
    _rejectButton = addButton("reject", SECOND_SLOT, "social_button_no");

    _joinButton->on(engine::TRIGGERED, lifetime(), [this] {
        // The friend may have left the table since the button was shown, so the location is
        // checked again at the press.
        if (const std::optional<PlayerLocation> table = _buddy->location) {
            dispatchEvent(BuddyEvent::JOIN_BUDDY, *table);
        }
    });
    _acceptButton->on(engine::TRIGGERED, lifetime(),
                      [this] { answerRequest(*_acceptButton, BuddyEvent::ACCEPT_REQUEST); });
    _rejectButton->on(engine::TRIGGERED, lifetime(),
                      [this] { answerRequest(*_rejectButton, BuddyEvent::REJECT_REQUEST); });
    background().on(engine::TRIGGERED, lifetime(),
                    [this](const engine::Touch& touch) { dispatchEvent(SHOW_DETAILS, touch); });
}

void BuddyListElement::buildDetails()
{
    _details = add<Sprite>();
    const auto& details = _details;
    details->setName("details");
    // Otherwise the details would catch the touches meant for the background, and an open row
    // could not be closed by them.
    details->setTouchable(false);

    double top = 0;
    for (engine::QuadPtr& overlay : _overlays) {
        // The first overlay covers the closed row; the others stack below it, one for each band.
        overlay = details->add<engine::Quad>(WIDTH, top == 0 ? HEIGHT : BAND_HEIGHT);
        overlay->setY(top);
        top += overlay->height();
    }

    std::array<TextFieldPtr, NUMBER_OF_DETAILS> texts;
    for (std::size_t band = 0; band < NUMBER_OF_DETAILS; ++band) {
        _bands[band] = details->add<Sprite>();
        // Overlay 0 belongs to the closed row, so band 0 lines up with overlay 1.
        _bands[band]->setY(_overlays[band + 1]->y());
        addSocialPicture(*_bands[band], BAND_ICONS[band], {ICON_X, BAND_HEIGHT / 2})->alignPivot();
        texts[band] = addSocialText(*_bands[band], {TEXT_X, 0, 240, BAND_HEIGHT}, 30);
    }
    _rankText = texts[0];
    _buddiesText = texts[1];
    _balanceText = texts[2];
    _levelText = addSocialText(*_bands[0], {ICON_X - 18, 0, 36, BAND_HEIGHT}, 24);
    _levelText->center();

    // The pieces start as close leaves them, transparent and hidden, until open fades them in.
    for (const engine::NodePtr& piece : details->children()) {
        piece->setAlpha(0);
        piece->setVisible(false);
    }
}

void BuddyListElement::onAttached()
{
    // The request goes first, so that an answer given during the dispatch has already set _mayJoin
    // when updateState reads it.
    dispatchEvent(SocialEvent::REQUEST_SOCIAL_VIEW_TYPE);
    updateState();
}

void BuddyListElement::showName()
{
    setTitle(_buddy->playerName.value_or(""));
}

void BuddyListElement::updateState()
{
    if (!built()) {
        return;
    }
    const bool isRequest = isRelationshipType(RelationshipStatusEnum::INVITATION_RECEIVED, _buddy->relationshipType);
    const bool atTable =
        isRelationshipType(RelationshipStatusEnum::FRIEND, _buddy->relationshipType) && _buddy->location;
    _acceptButton->setVisible(isRequest);
    _rejectButton->setVisible(isRequest);
    _joinButton->setVisible(atTable && _mayJoin);
    _onlineRing->setVisible(atTable);
}

void BuddyListElement::answerRequest(const RowButton& button, const engine::EventType<std::string>& answer)
{
    // Prevents a second answer, and also marks the row as in hand, so that BuddyList keeps it in a
    // sort even beyond the section's limit.
    setTouchable(false);
    addCircle(button);
    dispatchEvent(answer, getPlayerId());
    executeCallback([this] {
        _acceptButton->setAvailable(false);
        _rejectButton->setAvailable(false);
        removeCircle();
    });
}

engine::Color BuddyListElement::backgroundColor() const
{
    return _isOpen ? engine::BLACK : SocialListElement::backgroundColor();
}

void BuddyListElement::open()
{
    if (!built()) {
        return;
    }
    // backgroundColor chooses by this flag, so it changes before the color is updated.
    _isOpen = true;
    updateColor();
    Tween(backgroundFill(), OPENING_TIME).to(Node::HEIGHT, rowHeight()).start(lifetime());
    Tween(titleField(), OPENING_TIME).to(SCALE, OPEN_NAME_SCALE).ease(engine::ease::bounceOut).start(lifetime());
    showLocation();
    for (int index = 0; const engine::QuadPtr& overlay : _overlays) {
        // The overlays follow one another from the top, starting at 0, 0.1, 0.2 seconds and so on.
        fade(*overlay, OVERLAY_ALPHAS[index], FADE_STEP, FADE_STEP * index, true);
        ++index;
    }
    for (int index = 0; const engine::SpritePtr& band : _bands) {
        fade(*band, 1, FADE_STEP, FADE_STEP * index++);
    }
    // Until the answer comes, the texts show what they held before.
    dispatchEvent(BuddyEvent::REQUEST_PLAYER_DETAILS, getPlayerId());
}

void BuddyListElement::showLocation()
{
    // Opening a row that is already open would otherwise leave two pictures.
    if (_location) {
        _location->dispose();
    }
    // The family is the server's word, and may be one that this client has no picture of.
    const auto texture =
        _buddy->location ? AssetsManager::findTexture("social_corner_" + engine::toLowerCase(_buddy->location->family))
                         : nullptr;
    if (!texture) {
        _location = nullptr;
        return;
    }
    _location = engine::make<engine::Image>(texture);
    _location->setName("location");
    _location->setTouchable(false);
    _location->alignPivot(engine::HAlign::Right, engine::VAlign::Bottom);
    _location->setPosition(WIDTH, rowHeight());
    _location->setAlpha(LOCATION_ALPHA);
    // Index 0 puts the picture beneath the overlays and bands.
    _details->addChildAt(_location, 0);
}

void BuddyListElement::hideLocation()
{
    // The member is cleared at once, so that opening again during the fade makes a picture of its
    // own. The callback's pointer keeps the old one alive until it is disposed of.
    if (const engine::ImagePtr picture = std::exchange(_location, nullptr)) {
        Tween(*picture, FADE_STEP).to(ALPHA, 0).onComplete([picture] { picture->dispose(); }).start(lifetime());
    }
}

void BuddyListElement::close()
{
    if (!std::exchange(_isOpen, false)) {
        return;
    }
    updateColor();
    Tween(backgroundFill(), OPENING_TIME).to(Node::HEIGHT, rowHeight()).start(lifetime());
    Tween(titleField(), OPENING_TIME).to(SCALE, 1).start(lifetime());
    for (int index = 0; const engine::QuadPtr& overlay : _overlays) {
        // Here the step sets the duration and not the delay: the first overlay goes at once, the
        // second takes 0.1 seconds, the third 0.2.
        fade(*overlay, 0, FADE_STEP * index++);
    }
    for (const engine::SpritePtr& band : _bands) {
        // The lowest band goes first, and the others wait 0.1 seconds.
        fade(*band, 0, FADE_STEP, band == _bands.back() ? engine::Seconds() : FADE_STEP);
    }
    hideLocation();
}

// Fades a piece and hides it at the end if alpha is zero. The callback holds the piece by
// reference, so this suits the overlays and bands, which the row keeps; hideLocation fades its
// picture with a shared pointer instead.
void BuddyListElement::fade(Node& piece, double alpha, engine::Seconds time, engine::Seconds delay, bool overshoot)
{
    // When a row is opened while still closing, the old fade would work against the new one and
    // hide the piece at its end.
    engine::killTweensOf(piece);
    piece.setVisible(true);
    Tween(piece, time)
        .to(ALPHA, alpha)
        .delay(delay)
        .ease(overshoot ? engine::ease::backOut : engine::ease::quadOut)
        .onComplete([&piece, alpha] { piece.setVisible(alpha > 0); })
        .start(lifetime());
}

void BuddyListElement::onPlayerDetailsLoaded()
{
    // The title does not need the built parts, so it is brought up to date even in a row that has
    // none yet.
    showName();
    if (!built()) {
        return;
    }
    updateState();
    const int level = _buddy->playerLevel;
    _levelText->setText(std::to_string(level));
    const auto rank = std::ranges::find_if(LEVEL_RANKS, [level](const Rank& it) { return level >= it.minimumLevel; });
    // A level below 1 reaches no rank and leaves the text as it was.
    if (rank != std::end(LEVEL_RANKS)) {
        _rankText->setText(rank->title);
    }
    _buddiesText->setText(std::to_string(_buddy->numberOfBuddies));
    _balanceText->setText(formatChips(_buddy->balance));
}

// The argument only serves to match the id. The values shown are read from _buddy, so that record
// must already hold the new ones.
bool BuddyListElement::update(const PlayerDetails& details)
{
    if (details.playerId != getPlayerId()) {
        return false;
    }
    onPlayerDetailsLoaded();
    return true;
}

}
