#pragma once

#include "infrastructure/logging/ILogContextContributor.hpp"
#include "infrastructure/player/IPlayer.hpp"
#include "infrastructure/player/PlayerCommands.hpp"
#include "infrastructure/player/PlayerPictures.hpp"
#include "infrastructure/util/PacedFetch.hpp"
#include "infrastructure/util/SameMomentAnswers.hpp"

namespace engine {
class Container;
class Form;
}

namespace reelhaven {

class CommunicationService;
class DevicePropertyService;
class MutablePlayer;
class OrvaneMessageDispatcher;
class OrvaneWebApi;
class SessionService;
class StorageService;
struct ChatChannelStatusMessage;
struct PlayerBalanceMessage;
struct PlayerXpMessage;
struct PushUpdatesLostMessage;

/// Holds the current player, which the container publishes as a PlayerPtr, and asks the server about players.
class PlayerService final : public engine::Service, public ILogContextContributor {
public:
    using Picture = PlayerPictures::Picture;

    PlayerService(engine::Container& container, GlobalVars& globalVars, OrvaneMessageDispatcher& dispatcher,
                  OrvaneGameServer& gameServer, CommunicationService& communication, OrvaneWebApi& webApi,
                  ManagedPromiseFactory& promises, StorageService& storage, SessionService& session,
                  DevicePropertyService& device, engine::HttpTransport& http, engine::PictureCodec& codec);

    static void wire(engine::Wiring<PlayerService>& wiring);

    /// Null while nobody is logged in.
    const PlayerPtr& player() const { return _published.get(); }
    bool hasPlayer() const { return player() != nullptr; }
    engine::OptionalText playerId() const;
    engine::OptionalText playerName() const;
    bool guestPlayer() const { return hasPlayer() && player()->guest(); }
    const engine::OptionalText& provider() const { return _provider; }

    /// The stored value of LoginTypeEnum, and whether it begins with the type.
    engine::OptionalText getLoginType() const;
    bool isLoggedAs(std::string_view type) const;

    void playerChanged(const std::string& id, const std::string& name, bool newPlayer, engine::OptionalText provider,
                       bool guest);
    void playerRemoved();

    /// The guest has become a full account.
    void playerConverted(const std::string& displayName, const std::string& provider);

    /// Dispatches a PlayerBalanceMessage before it resolves.
    engine::Promise<double> requestLatestBalance();

    /// `details` is a comma list such as "name,level". The reply is an array with one object for each player.
    engine::Promise<engine::Json> requestPlayerDetails(const std::vector<std::string>& playerIds,
                                                       const std::string& details);
    engine::Promise<engine::Json> requestBuddiesNames();

    Picture getAvatarByPlayerId(std::string_view id) { return _pictures.ofPlayer(id); }
    Picture getFacebookProfilePicture() { return _pictures.ofFacebookProfile(_facebookId); }
    Picture loadAvatarImage(std::string_view avatarName) { return _pictures.stockAvatar(avatarName); }

    engine::Promise<> updateAvatar(const engine::Bitmap& picture);

    /// On success a renamed copy replaces the player.
    engine::Promise<> updateName(const std::string& name);

    void addFriend(const std::string& id) { _commands.requestRelationship(id, "ADD_FRIEND"); }
    void removeFriend(const std::string& id) { _commands.requestRelationship(id, "REMOVE_FRIEND"); }
    void respondOnFriendRequest(const std::string& id, bool accept);

    engine::Promise<> publishChannels() { return _commands.publishChannels(); }
    engine::Promise<> sendChatMessage(const std::string& text)
    {
        return _commands.sendChatMessage(_chatChannelId, text);
    }

    void contribute(LogContextBuilder& builder) const override;

private:
    void onBalance(const PlayerBalanceMessage& message);
    void onXp(const PlayerXpMessage& message);
    void onChatChannelStatus(const ChatChannelStatusMessage& message);
    void onUpdatesLost(const PushUpdatesLostMessage& message);

    /// The server gives the level alone, without the experience, so the experience held stays until the next update.
    engine::Promise<engine::Json> fetchLevel();

    void setPlayer(std::shared_ptr<MutablePlayer> current);
    void trackLogin(const std::string& id) const;

    /// Finds out the player's Facebook id and fetches that picture before anybody asks for it.
    void initialise(const std::string& id);
    void subscribe(const std::string& id);
    void rename(const std::string& name);

    template <typename T>
    void query(const engine::Deferred<T>& result, std::string_view subject, std::string_view path,
               engine::Form parameters, std::function<void(const engine::Json&)> onReply);

    engine::Observable<PlayerPtr>& _published;
    GlobalVars& _globalVars;
    OrvaneMessageDispatcher& _dispatcher;
    CommunicationService& _communication;
    OrvaneWebApi& _webApi;
    ManagedPromiseFactory& _promises;
    StorageService& _storage;
    SessionService& _session;
    DevicePropertyService& _device;
    engine::PictureCodec& _codec;
    PlayerPictures _pictures;
    PlayerCommands _commands;

    std::shared_ptr<MutablePlayer> _player;

    /// Counts log-ins and log-outs, so that a late reply can tell that it is for somebody else.
    unsigned _playerChanges = 0;
    engine::OptionalText _provider;
    engine::OptionalText _facebookId;
    std::string _chatChannelId;

    /// What the player's item keeps up to date and a fresh subscription does not bring again.
    PacedFetch _balanceFetch;
    PacedFetch _channelsFetch;
    PacedFetch _levelFetch;

    /// The names of the buddies, which the buddy stores fetch, leave out the requests.
    PacedFetch _relationshipsFetch;

    /// Each store of buddies asks for their names and their presence when the player's item may have lost updates,
    /// all at the same moment, and shares the one answer.
    SameMomentAnswers<engine::Json> _askedNow;
};

}
