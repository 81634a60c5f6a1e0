/*
 * Holds the record of the current player, publishes it to the rest of the program and keeps it up
 * to date. Log-in, log-out and a new name replace the record through setPlayer, which also drops
 * the questions under way, while pushed balances and levels change it in place. Replies can arrive
 * after the player has changed, so those that touch the record first check that it is still the
 * same player's. When pushes were lost, the service asks again for what they may have carried.
 */
#include "infrastructure/player/PlayerService.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/runtime/PictureCodec.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/player/MutablePlayer.hpp"
#include "infrastructure/player/PlayerDetails.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "infrastructure/tracking/OrvaneTrackingEvent.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace reelhaven {

using engine::ErrorPtr;
using engine::Json;
using engine::OptionalText;
using engine::Promise;

namespace {

constexpr OrvaneLogger LOG("PlayerService");
constexpr int AVATAR_JPEG_QUALITY = 80;

}

// Each of the four fetches wraps the call that renews one thing a lost push may have changed.
// onUpdatesLost requests them and setPlayer resets them.
PlayerService::PlayerService(engine::Container& container, GlobalVars& globalVars, OrvaneMessageDispatcher& dispatcher,
                             OrvaneGameServer& gameServer, CommunicationService& communication, OrvaneWebApi& webApi,
                             ManagedPromiseFactory& promises, StorageService& storage, SessionService& session,
                             DevicePropertyService& device, engine::HttpTransport& http, engine::PictureCodec& codec)
    : _published(container.published<PlayerPtr>())
    , _globalVars(globalVars)
    , _dispatcher(dispatcher)
    , _communication(communication)
    , _webApi(webApi)
    , _promises(promises)
    , _storage(storage)
    , _session(session)
    , _device(device)
    , _codec(codec)
    , _pictures(lifetime(), globalVars, promises, http, codec)
    , _commands(lifetime(), gameServer, promises)
    , _balanceFetch(lifetime(), [this] { return requestLatestBalance(); })
    , _channelsFetch(lifetime(), [this] { return publishChannels(); })
    , _levelFetch(lifetime(), [this] { return fetchLevel(); })
    , _relationshipsFetch(lifetime(), [this] { return _commands.publishPresence(_globalVars.gameType()); })
{
}

// A balance that requestLatestBalance fetches also comes back this way: it is dispatched as a
// message, and onBalance writes it to the record.
void PlayerService::wire(engine::Wiring<PlayerService>& wiring)
{
    wiring.on(&PlayerService::onBalance);
    wiring.on(&PlayerService::onXp);
    wiring.on(&PlayerService::onChatChannelStatus);
    wiring.on(&PlayerService::onUpdatesLost);
}

OptionalText PlayerService::playerId() const
{
    return _player ? OptionalText(_player->id()) : std::nullopt;
}

OptionalText PlayerService::playerName() const
{
    return _player ? OptionalText(_player->name()) : std::nullopt;
}

OptionalText PlayerService::getLoginType() const
{
    return _storage.retrieve(LoginTypeEnum::LOGGED);
}

// Compares by prefix: a stored "abc" counts as "ab" and as "abc", but not as "abcd". With nothing
// stored, no type matches.
bool PlayerService::isLoggedAs(std::string_view type) const
{
    const OptionalText stored = getLoginType();
    return stored && stored->starts_with(type);
}

// The order matters. The count goes up first, so that a rename still under way for the previous
// player is not applied to this one. The record is set before initialise asks its question,
// because setPlayer clears the questions under way and because the answer is checked against the
// current id. The log-in is announced last, when the new player can already be read.
void PlayerService::playerChanged(const std::string& id, const std::string& name, bool newPlayer, OptionalText provider,
                                  bool guest)
{
    LOG.debug(fmt::format("playerChanged invoked. playerId={}, newPlayer={}, guest={}", id, newPlayer, guest));
    ++_playerChanges;
    _provider = std::move(provider);
    trackLogin(id);

    const auto current = std::make_shared<MutablePlayer>();
    current->setId(id);
    current->setName(name);
    current->setGuest(guest);
    setPlayer(current);

    initialise(current->id());
    subscribe(current->id());
    _dispatcher.dispatch(PlayerLoggedIn{current->id()});
}

// The count goes up here too, so a name change that is answered after the log-out is not applied
// to whoever logs in next.
void PlayerService::playerRemoved()
{
    ++_playerChanges;
    _provider.reset();
    _communication.updatePlayer(std::nullopt);
    setPlayer(nullptr);
}

// The player keeps the id, so the record is changed in place: the count stays as it is, setPlayer
// does not run, and questions under way remain valid. Without a player nothing happens.
void PlayerService::playerConverted(const std::string& displayName, const std::string& provider)
{
    if (const auto current = _player) {
        _provider = provider;
        current->setName(displayName);
        current->setGuest(false);
    }
}

// Sends a GET and rejects the result if the call fails. On success only onReply runs, so it must
// settle the result on every path, or the caller waits forever. The subject is kept as a view
// until the call fails, so it must outlive the request; string literals do.
template <typename T>
void PlayerService::query(const engine::Deferred<T>& result, std::string_view subject, std::string_view path,
                          engine::Form parameters, std::function<void(const Json&)> onReply)
{
    _webApi.execute(lifetime(), HttpRequest::GET, path, std::move(parameters), std::move(onReply),
                    [result, subject](const ErrorPtr& error) {
                        LOG.error(fmt::format("Retriving {} failed! error=", subject), error);
                        result.reject(error);
                    });
}

Promise<double> PlayerService::requestLatestBalance()
{
    const auto result = _promises.create<double>("playerService#request-latest-balance");
    query(result, "player balance", OrvaneHttpEndpoints::GAME_SERVER_BALANCE, {}, [this, result](const Json& reply) {
        // NaN stands for a balance that cannot be used. It has to be caught before the dispatch,
        // since PlayerBalanceMessage refuses NaN with an exception.
        const double balance = checkedMemberIfGiven(PLAYER_RANGES, reply, "balance");
        if (std::isnan(balance)) {
            // Settled all the same, so that whoever waits for it can ask again.
            const ErrorPtr error = makeError(OrvaneErrorCodes::GENERIC_ERROR, "The balance reply holds no balance");
            LOG.warn("The balance reply holds no balance", error);
            result.reject(error);
            return;
        }
        _dispatcher.dispatch(PlayerBalanceMessage(balance));
        result.resolve(balance);
    });
    return result.promise();
}

// Questions asked at the same moment for the same players and details share one request, and so
// one answer.
Promise<Json> PlayerService::requestPlayerDetails(const std::vector<std::string>& playerIds, const std::string& details)
{
    // The request keeps the caller's order, and only the key is sorted. Asking for the level of 7
    // and 3 sends "7,3" under the key "details level of 3,7", which a question for 3 and 7 finds
    // again.
    const std::string ids = engine::join(playerIds, ",");
    // Whoever reads the answer finds each player in it by id, so the same players in another order are the same
    // question.
    std::vector<std::string> sorted = playerIds;
    std::ranges::sort(sorted);
    // The ids and details are captured by reference, which holds only because the question is put
    // before ask returns. The reply's callback comes later and captures nothing but the result, by
    // value.
    return _askedNow.ask(fmt::format("details {} of {}", details, engine::join(sorted, ",")), [this, &ids, &details] {
        const auto result = _promises.create<Json>("playerService#request-player-details");
        query(result, "player details", OrvaneHttpEndpoints::PLAYER_DETAILS_ENDPOINT,
              {{"playerIds", ids}, {"details", details}, {"gameType", _globalVars.gameType()}},
              [result](const Json& reply) {
                  // However many players the reply holds, each is taken, and a damaged number costs only that number.
                  Json players = Json::array();
                  for (const Json& player : reply.items()) {
                      players.push(withNumbersInRange(player));
                  }
                  result.resolve(players);
              });
        return result.promise();
    });
}

Promise<Json> PlayerService::requestBuddiesNames()
{
    // The key shares one table with the player details, whose keys begin with "details ", so the
    // two cannot be mixed up.
    return _askedNow.ask("buddy names", [this] {
        const auto result = _promises.create<Json>("playerService#request-buddy-names");
        query(result, "buddy names", OrvaneHttpEndpoints::BUDDIES_NAMES_ENDPOINT, {},
              [result](const Json& reply) { result.resolve(reply); });
        return result.promise();
    });
}

Promise<> PlayerService::updateAvatar(const engine::Bitmap& picture)
{
    return _webApi.sendAvatar(_codec.encodeJpeg(picture, AVATAR_JPEG_QUALITY));
}

// Changes the name at the server first and on the record only after the server has agreed. A
// failed call leaves the record as it was.
Promise<> PlayerService::updateName(const std::string& name)
{
    const engine::Deferred<> result;
    // The count is copied when the question is asked. If it was 4 then and a log-in has made it 5,
    // the name belongs to an earlier player and the record is left alone. The promise still
    // resolves, since the server did take the name. A rename does not raise the count, so two name
    // changes in a row are both applied.
    const auto onReply = [this, result, name, changesWhenAsked = _playerChanges](const Json&) {
        if (_player && _playerChanges == changesWhenAsked) {
            rename(name);
        }
        result.resolve();
    };
    _webApi.execute(lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::DISPLAY_NAME, {{"displayName", name}}, onReply,
                    [result](const ErrorPtr& error) { result.reject(error); });
    return result.promise();
}

void PlayerService::respondOnFriendRequest(const std::string& id, bool accept)
{
    _commands.requestRelationship(id, accept ? "ACCEPT_FRIEND" : "REJECT_FRIEND");
}

void PlayerService::contribute(LogContextBuilder& builder) const
{
    builder.setParameter("playerId", playerId());
}

void PlayerService::onBalance(const PlayerBalanceMessage& message)
{
    // The copy keeps the record alive until the call is done, even if the player is replaced
    // meanwhile. A balance that arrives when nobody is logged in is dropped.
    if (const auto current = _player) {
        current->setBalance(message.balance);
    }
}

void PlayerService::onXp(const PlayerXpMessage& message)
{
    if (const auto current = _player) {
        current->setLevel(message.level);
    }
}

void PlayerService::onUpdatesLost(const PushUpdatesLostMessage& message)
{
    // A fresh subscription need not bring the balance, the level, the chat channel or a buddy request again, and a lost
    // update may have been the last to change any of them. The server pushes the channels, and the relationships,
    // once asked to publish them.
    if (_player && message.routingKey.channel() == PlayerRoutingKey::CHANNEL) {
        _balanceFetch.request();
        _channelsFetch.request();
        _levelFetch.request();
        _relationshipsFetch.request();
    }
}

// Renews only the number of the level, as the answer carries no experience. The promise returned
// is that of the question itself, so it settles even when the answer is not used.
Promise<Json> PlayerService::fetchLevel()
{
    const OptionalText id = playerId();
    Promise<Json> reply = requestPlayerDetails({id.value_or("")}, "level");
    reply.then(lifetime(), [this, id](const Json& players) {
        const Json& level = players[0]["level"];
        // The id was copied when the question was asked, so an answer for an earlier player is
        // ignored. A level that was damaged or left out is no number and leaves the held one in
        // place.
        if (!_player || playerId() != id || !level.isNumber()) {
            return;
        }
        const PlayerLevelPtr held = _player->level();
        const std::uint32_t number = engine::toUint32(level.number());
        // Levels are compared by identity, so a new object counts as a change even with equal
        // numbers. If 7 is held and 7 arrives, nothing is set. If 8 arrives, a copy gets the level
        // 8 and keeps the experience and the game type, and the shared original stays untouched.
        if (!held || held->currentLevel != number) {
            auto fresh = std::make_shared<PlayerLevel>(held ? *held : PlayerLevel{});
            fresh->currentLevel = number;
            _player->setLevel(std::move(fresh));
        }
    });
    return reply;
}

void PlayerService::onChatChannelStatus(const ChatChannelStatusMessage& message)
{
    _chatChannelId = message.data["id"].textOr("");
}

// The one place where the record is replaced. The old questions are dropped before the new record
// is published, so that a question asked in response to the publication is not dropped with them.
// A null record means that nobody is logged in.
void PlayerService::setPlayer(std::shared_ptr<MutablePlayer> current)
{
    // Another player's answers are not this one's.
    _askedNow.clear();
    _balanceFetch.reset();
    _channelsFetch.reset();
    _levelFetch.reset();
    _relationshipsFetch.reset();
    _player = std::move(current);
    _published.set(_player);
}

// The id is passed in because playerChanged calls this before setPlayer, when playerId would still
// give the previous player.
void PlayerService::trackLogin(const std::string& id) const
{
    OrvaneTrackingService& tracker = OrvaneTrackingService::getInstance();
    tracker.setplayerId(id);
    tracker.trackEvent(
        OrvaneTrackingEvent::LOGIN_SUCCESSFUL,
        {_device.model(), _device.androidSdkVersion(), _device.manufacturer(), _device.country(), _device.language()});
}

void PlayerService::initialise(const std::string& id)
{
    // The question spells the field external_id, but the answer is read as externalId.
    requestPlayerDetails({id}, "external_id").then(lifetime(), [this, id](const Json& players) {
        // Either the server knows no such player or another one has logged in since. The id is
        // captured by value because the answer outlives this call.
        if (players.items().empty() || playerId() != id) {
            return;
        }
        _facebookId = players.items().front()["externalId"].optionalText();
        if (_facebookId && !_facebookId->empty()) {
            getFacebookProfilePicture();
        }
    });
}

// Presence and buddy names are asked for only once the subscription stands. If it fails, the
// failure is logged and neither is requested here.
void PlayerService::subscribe(const std::string& id)
{
    const auto onSubscribed = [this] {
        // A new guest's log-in follows the registration at once and clears its session. The server would refuse
        // these two, and the log-in makes up for them.
        if (_session.sessionActive()) {
            _commands.publishPresence(_globalVars.gameType());
            requestBuddiesNames();
        }
    };
    const auto onFailure = [](const ErrorPtr& error) { LOG.error("Unable to update player subscription.", error); };
    _communication.updatePlayer(id).then(lifetime(), onSubscribed, onFailure);
}

// Builds a new record instead of changing the name in place, so that setPlayer publishes it as a
// change. Every field is carried over by hand, and one that is added to the player but not here
// would be lost with a rename. There must be a player, which updateName checks before the call.
void PlayerService::rename(const std::string& name)
{
    const auto renamed = std::make_shared<MutablePlayer>();
    renamed->setId(_player->id());
    renamed->setName(name);
    renamed->setGuest(_player->guest());
    renamed->setAvatar(_player->avatar());
    renamed->setBalance(_player->balance());
    renamed->setLevel(_player->level());
    setPlayer(renamed);
}

}
