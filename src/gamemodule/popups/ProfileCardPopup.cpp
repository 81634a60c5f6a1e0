/*
 * Builds the shared layout of a profile card and fills it from three asynchronous sources: a
 * details reply, an avatar picture and a buddy event. cardWith supplies the layers, requestProfile
 * starts the requests, and showRecord, showPicture and onPlayerDetailsLoaded write each answer
 * into the card as it comes. Level, rank and friends come from both the reply and the event, and
 * the later of the two stands.
 */
#include "gamemodule/popups/ProfileCardPopup.hpp"

#include "engine/display/Image.hpp"
#include "gamemodule/data/RHColours.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/mediators/BuddyMediator.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/player/PlayerDetails.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using namespace PopupLayers;

namespace {

constexpr double ICONS_Y = 492;

/// In the picture's own pixels.
constexpr double MASK_INSET = 5;

}

// Joins the common layers with those of the particular card: backdrop and picture holder, then
// head, then figures, then foot. The ring that showPicture measures is not among the common
// layers, so head or foot must bring a PICTURE_RING.
std::vector<DescriptorLayer> ProfileCardPopup::cardWith(const Box& card, Descriptor head, Descriptor foot)
{
    const auto figure = [](std::string_view name, double x) {
        return line(name, {x, FIGURES_Y, 196, 50}, 32, RHColours::WHITE);
    };
    std::vector<DescriptorLayer> layers{
        panel(BACKGROUND, "social_slice", SOCIAL_SLICE_GRID, card),
        upperOrnament("corner_left", "corner_pattern", PATTERN_SIZE, card),
        lowerOrnament(CORNER_RIGHT, "corner_pattern", PATTERN_SIZE, card),
        cornerButton(BUTTON_CLOSE, "white_cross", card.topRight(), 30),
        {.layerName = PICTURE_HOLDER, .type = TYPE_SPRITE, .touchable = false},
    };
    layers.insert(layers.end(), head.begin(), head.end());
    layers.insert(layers.end(), {
                                    picture("separator", "update_photo_line", MIDDLE, 422),
                                    picture("icon_balance", "icon_balance", BALANCE_X, ICONS_Y),
                                    figure(TEXT_BALANCE, BALANCE_X),
                                    picture("icon_friends", "icon_friends", BUDDIES_X, ICONS_Y),
                                    figure(TEXT_BUDDIES, BUDDIES_X),
                                    picture(MEDAL, "medal_beginner", RANK_X, ICONS_Y - 2, 0.94),
                                    line(TEXT_LEVEL, {RANK_X, ICONS_Y - 2, 58, 58}, 38, RHColours::WHITE),
                                    figure(TEXT_RANK, RANK_X),
                                });
    layers.insert(layers.end(), foot.begin(), foot.end());
    return layers;
}

void ProfileCardPopup::requestProfile(const std::string& playerId, const std::string& details)
{
    // Answers still under way for an earlier player are dropped first, or they could overwrite the
    // new one's card.
    _requests.cancelAll();
    Services::playerService()
        .requestPlayerDetails({playerId}, details)
        .then(_requests, [this](const engine::Json& reply) {
            if (reply[0].isObject()) {
                showRecord(reply[0]);
            }
        });
    AvatarHandler::getInstance().add(playerId).then(
        _requests, [this](const engine::TexturePtr& texture) { showPicture(texture); });

    // Observer and listener are set up before the request goes out, so that even an immediate
    // answer is heard.
    Services::buddyMediator().startObserving(*this);
    addEventListener(BuddyEvent::PLAYER_DETAILS_LOADED, this, &ProfileCardPopup::onPlayerDetailsLoaded);
    dispatchEvent(BuddyEvent::REQUEST_PLAYER_DETAILS, playerId);
}

void ProfileCardPopup::showRecord(const engine::Json& record)
{
    // A number that the reply took out as damage leaves what the card shows of it.
    if (!isDamaged(record["level"])) {
        setText(TEXT_LEVEL, record["level"].textOr(""));
        updatePlayerRankByLevel(record["level"].number());
    }
    if (!isDamaged(record["friends"])) {
        setText(TEXT_BUDDIES, record["friends"].textOr(""));
    }
    if (!isDamaged(record["balanceSnapshot"])) {
        showBalance(record["balanceSnapshot"].number());
    }
}

void ProfileCardPopup::onPlayerDetailsLoaded(const PlayerDetails& details)
{
    setText(TEXT_BUDDIES, std::to_string(details.numberOfBuddies));
    setText(TEXT_LEVEL, std::to_string(details.playerLevel));
    updatePlayerRankByLevel(details.playerLevel);
}

void ProfileCardPopup::showBalance(double balance)
{
    // NaN and infinity leave the old text. Fractions are cut, not rounded: 1234.9 shows as 1,234.
    if (std::isfinite(balance)) {
        setText(TEXT_BALANCE, StringUtils::insertCommaToThousands(engine::numberToText(std::trunc(balance))));
    }
}

void ProfileCardPopup::showPicture(const engine::TexturePtr& texture)
{
    auto& holder = component<Sprite>(PICTURE_HOLDER);
    holder.disposeChildren();
    const auto image = holder.add<engine::Image>(texture);
    image->alignPivot();

    // A picture that is not square is cut to its middle, so that the disc stays round.
    const double side = std::max(1.0, std::min(image->width(), image->height()));
    const engine::Rectangle ring = component(PICTURE_RING).bounds();
    // The mask is in the holder's unscaled pixels. A 200 by 120 picture gives side 120 and radius
    // 55, and the scale below then fits 120 pixels to the ring's width. The lower bounds keep an
    // empty picture from causing a division by zero or a negative radius.
    holder.setMask(engine::Circle{{}, std::max(0.0, side / 2 - MASK_INSET)});
    holder.setScale(ring.width / side);
    holder.setPosition(ring.x + ring.width / 2, ring.y + ring.height / 2);
}

void ProfileCardPopup::updatePlayerRankByLevel(double level)
{
    const std::span<const LevelRank> ranks = levelRanks();
    // Takes the first rank the level reaches, so the list must run from the highest minimum down:
    // with minimums 50, 10 and 1, level 20 gets the second. A level below them all, or NaN, keeps
    // the present title and medal.
    const auto rank = std::ranges::find_if(ranks, [level](const LevelRank& it) { return level >= it.minimumLevel; });
    if (rank != ranks.end()) {
        setText(TEXT_RANK, rank->title);
        component<engine::Image>(MEDAL).setTexture(AssetsManager::getTexture(rank->medal));
    }
}

}
