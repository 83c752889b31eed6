/*
 * Runs a seat that has a realtime client of its own on this device, and is the base of the hosted
 * seats. Connecting subscribes to the peer's events and asks for a token; after that the peer's
 * events are turned into calls on the manager, which decides what happens next. Requests that
 * cannot be sent are reported through the same handlers as refused ones, so the manager has one
 * failure path. The seat's state is read from the peer's own player properties and written to the
 * actor whose number is Id.
 */
#include "gameplay/seats/player_local.h"

#include "gameplay/bots/bot_profiles.h"
#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/photon/photon_constants.h"
#include "gameplay/protocol/event_code.h"
#include "gameplay/protocol/keys.h"
#include "gameplay/rules/application.h"
#include "gameplay/rules/constants.h"
#include "gameplay/seats/seat_accounts.h"
#include "services/account/account_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/helpers.h"

namespace Kestrune::Ludo::Gameplay {

namespace pr = platform::realtime;
namespace wr = wire::realtime;
using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Keys = ProtocolKeys;
namespace Accounts = Kestrune::ToolBox::Accounts;

PlayerLocal::PlayerLocal(GameplayManager& aManager, PlayerType aType)
    : Player(&aManager, aType), _peer(std::make_unique<ToolBox::Photon::Player>()) {
  // Set before any room is entered, so IsBot has an answer from the start. A bot's constructor
  // runs after this one and changes it to true.
  _peer->LocalPlayer().properties[std::string(Keys::PropPlayerIsBot)] = wr::Value::Bool(false);
}

// Cleared in the body, which runs before any member is destroyed, whatever their order of
// declaration.
PlayerLocal::~PlayerLocal() { _subscriptions.clear(); }

std::string PlayerLocal::_kindName() const {
  return std::string(engine::EnumNames<PlayerType>::names[static_cast<std::size_t>(Type())]);
}

// False outside a room, where there is no view to compare with.
bool PlayerLocal::IsMaster() const {
  const pr::RoomView* room = CurrentRoom();
  return room != nullptr && room->MasterClientId() == room->OwnActor();
}

// Being connected is not enough: the room must list the seat's own actor, and not as inactive.
bool PlayerLocal::IsActive() const {
  const pr::RoomView* room = CurrentRoom();
  const pr::RoomActor* own = room != nullptr ? room->FindActor(room->OwnActor()) : nullptr;
  return own != nullptr && !own->inactive;
}

const wr::Properties* PlayerLocal::_actorProperties() const { return &_peer->LocalPlayer().properties; }

// Id must already hold the actor number, which is why _onGameEntered sets it before it writes any
// state.
void PlayerLocal::_writeProperty(std::string_view key, const wr::Value& value, bool forward) {
  _peer->OpSetPropertiesOfActor(Id(), std::string(key), value, forward);
}

void PlayerLocal::_attachHandlers(bool aGameEvents) {
  // A seat may connect more than once; subscribing again would make every peer event run its
  // handler twice.
  if (_attached) return;
  _attached = true;
  auto& peer = *_peer;
  _subscriptions.push_back(peer.OnConnect.Subscribe([this] { _onConnect(); }));
  _subscriptions.push_back(peer.OnConnectError.Subscribe([this](const std::string& m) { _onConnectError(m); }));
  _subscriptions.push_back(peer.OnDisconnect.Subscribe([this] { _onDisconnect(); }));
  _subscriptions.push_back(
      peer.OnDisconnectError.Subscribe([this](ToolBox::Photon::Player::StatusCode c) { _onDisconnectError(c); }));
  _subscriptions.push_back(peer.OnFindGame.Subscribe([this](bool found) { _onFindGame(found); }));
  _subscriptions.push_back(peer.OnGameJoinFailed.Subscribe([this](const std::string& r) { _onGameJoinFailed(r); }));
  _subscriptions.push_back(peer.OnGameEntered.Subscribe([this](std::int32_t actor) { _onGameEntered(actor); }));
  _subscriptions.push_back(peer.OnGameLeft.Subscribe([this](std::int32_t actor) { _onGameLeft(actor); }));
  _subscriptions.push_back(peer.OnPlayerJoined.Subscribe([this](std::int32_t actor) { _onPlayerJoined(actor); }));
  _subscriptions.push_back(peer.OnPlayerLeft.Subscribe([this](std::int32_t actor) { _onPlayerLeft(actor); }));
  _subscriptions.push_back(peer.OnPlayerDropped.Subscribe([this](std::int32_t actor) { _onPlayerDropped(actor); }));
  // Only the caller that passes true hears the room's game events. Hosted seats pass false, so one
  // event is not handled again by each client on the device.
  if (aGameEvents) {
    _subscriptions.push_back(peer.OnGameEvent.Subscribe([this](const pr::RoomEvent& event) { _onGameEvent(event); }));
  }
}

void PlayerLocal::connect() {
  _attachHandlers(true);
  std::weak_ptr<bool> alive = _alive;
  Accounts::AccountManager::getPhotonToken(
      ToolBox::Photon::Constants::AppId,
      [this, alive](Accounts::ReturnCode code, const std::optional<std::string>& token) {
        if (alive.expired()) return;
        // An error code, a missing token and an empty token all count as failure, and each leads
        // to a report of not ready.
        if (code != Accounts::ReturnCode::OK || !token || token->empty()) {
          Log::Error("PLAYER: {0}: connect: Failed => {1}", _kindName(), static_cast<int>(code));
          _manager->_onPlayerReady(*this, false);
          return;
        }
        if (!_manager->Region().empty()) _peer->SetRegion(_manager->Region());
        // Read when the token has arrived, so the name and avatar are those of that moment and not
        // of the request.
        const Accounts::MutablePlayer& player = Accounts::AccountManager::LocalPlayer();
        _peer->connect(player.Id(), *token, player.Nickname(), player.Avatar());
      });
}

// Does nothing for a peer that is not connected, so it can be called at any stage.
void PlayerLocal::disconnect() {
  if (_peer->IsConnected()) _peer->Disconnect();
}

void PlayerLocal::createGame(GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount, std::int16_t aPinCode) {
  Log::Info("PLAYER: {0}: createGame: Attempting to create using type={1} maxPlayers={2} betAmount={3} pinCode={4}",
            _kindName(), aType, static_cast<int>(aMaxPlayers), aBetAmount, aPinCode);
  // The room name is built from the peer's user id and the pin code, so the seat has to be
  // connected first.
  std::string name = SeatNames::getGameName(_peer->UserId(), aPinCode);
  if (!_peer->OpCreateRoom(name,
                           _getRoomOptionsForGameType(aType, aMaxPlayers, aBetAmount, aPinCode, _manager->IsPrivate()),
                           _getLobbyForGameType(aType))) {
    // No event from the peer will follow a request that was not sent, so the handler is called
    // directly; otherwise the manager would wait for an answer.
    _onGameJoinFailed("the room could not be asked for");
  }
}

void PlayerLocal::joinGame(const std::string& aRoomId) {
  Log::Info("PLAYER: {0}: joinGame: Attempting to join using roomId={1}", _kindName(), aRoomId);
  if (!_peer->OpJoinRoom(aRoomId)) _onGameJoinFailed("the room could not be asked for");
}

void PlayerLocal::findGame(GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount) {
  Log::Info("PLAYER: {0}: findGame: Attempting to find game => type={1} maxPlayers={2} betAmount={3}", _kindName(),
            aType, static_cast<int>(aMaxPlayers), aBetAmount);
  // The lobby and the expected properties come from the same helpers that the seats use when
  // creating rooms, so a search and a created room have to agree on them.
  pr::JoinRandomRoomParams params{_getLobbyForGameType(aType), _getExpectedRoomProperties(aType, aBetAmount),
                                  aMaxPlayers, true};
  // Counts as no game found, just like a search that came back empty.
  if (!_peer->OpJoinRandomRoom(params)) _onFindGame(false);
}

void PlayerLocal::rejoinGame(const std::string& aRoomId) {
  Log::Info("PLAYER: {0}: rejoinGame: Attempting to rejoin using roomId={1}", _kindName(), aRoomId);
  if (!_peer->OpRejoinRoom(aRoomId)) _onGameJoinFailed("the room could not be asked for");
}

// Goes to everyone in the room and follows EventWebFlags for the webhooks.
void PlayerLocal::sendGlobalEvent(std::uint8_t aCode, wr::EventData aData) {
  _peer->OpRaiseEvent(aCode, std::move(aData), pr::RaiseEventOptions{wr::Receivers::All, {}, Keys::EventWebFlags});
}

// Goes only to the listed actors and is never forwarded to the webhooks.
void PlayerLocal::sendTargetedEvent(const std::vector<std::int32_t>& aActorIds, std::uint8_t aCode,
                                    wr::EventData aData) {
  _peer->OpRaiseEvent(aCode, std::move(aData), pr::RaiseEventOptions{wr::Receivers::Listed, aActorIds, false});
}

// Meant for the webhooks, with forwarding always on; in the room it is addressed to the master
// alone.
void PlayerLocal::sendWebhookEvent(std::uint8_t aCode, wr::EventData aData) {
  _peer->OpRaiseEvent(aCode, std::move(aData), pr::RaiseEventOptions{wr::Receivers::Master, {}, true});
}

void PlayerLocal::_onConnect() { _manager->_onPlayerReady(*this, true); }
void PlayerLocal::_onConnectError(const std::string& /*aErrMsg*/) { _manager->_onPlayerReady(*this, false); }
// A connection lost to an error is reported as an abort with its status code, while a plain
// disconnect counts as leaving the game.
void PlayerLocal::_onDisconnectError(ToolBox::Photon::Player::StatusCode aCode) {
  _manager->_onGameAborted(*this, aCode);
}
void PlayerLocal::_onDisconnect() { _manager->_onGameLeft(*this); }
void PlayerLocal::_onFindGame(bool aFound) { _manager->_onFindGame(*this, aFound); }
void PlayerLocal::_onGameLeft(std::int32_t /*aActorId*/) { _manager->_onGameLeft(*this); }

// Reached from the peer's event as well as from createGame, joinGame and rejoinGame when their
// request could not be sent.
void PlayerLocal::_onGameJoinFailed(const std::string& aReason) {
  Log::Warning("PLAYER: {0}: Could not enter the room => {1}", _kindName(), aReason);
  _manager->_onGameJoined(*this, false);
}

void PlayerLocal::_onPlayerJoined(std::int32_t aActorId) {
  Log::Info("PLAYER: JOIN: {0}: {1}: id={2}", _kindName(), Id(), aActorId);
  // With a user and two bots on the device, three clients can hear of the same arrival; only the
  // user's seat may add the remote seat, or it would be added three times.
  if (Type() != PlayerType::Local) return;
  _manager->_addRemoteSeatFor(aActorId);
}

void PlayerLocal::_onPlayerLeft(std::int32_t aActorId) {
  std::shared_ptr<Player> seat = _manager->getPlayerForActorId(aActorId);
  Log::Info("PLAYER: LEFT: {0}: actor={1}", aActorId, seat ? seat->ToString() : std::string("none"));
  // An actor without a seat in the manager has nothing to report.
  if (seat) _manager->_onGameLeft(*seat);
}

void PlayerLocal::_onPlayerDropped(std::int32_t aActorId) {
  // Every client of the device hears of it; the user's seat speaks for the device.
  if (Type() != PlayerType::Local) return;
  std::shared_ptr<Player> seat = _manager->getPlayerForActorId(aActorId);
  Log::Info("PLAYER: DROPPED: {0}: actor={1}", aActorId, seat ? seat->ToString() : std::string("none"));
  if (seat) _manager->_onSeatDropped(*seat);
}

// Chooses the name and avatar the seat shows in the match. Without an actor both are random; a bot
// gets them according to the match mode; any other seat takes those its actor carries in the room.
void PlayerLocal::_nameOnEntry(const pr::RoomActor* aActor) {
  if (aActor == nullptr) {
    _nickname = BotProfiles::getRandomNickname("Player");
    _avatar = BotProfiles::getRandomAvatar();
    return;
  }
  if (Type() == PlayerType::Bot) {
    MatchMode mode = ApplicationLink::CurrentGameType();
    if (mode == MatchMode::Online) {
      BotProfiles::Profile profile = BotProfiles::getRandomProfile();
      _nickname = profile.Name;
      _avatar = profile.Avatar;
    } else {
      // Against the computer a bot is openly named as one; in the remaining modes it gets a
      // player's kind of name.
      _nickname = BotProfiles::getRandomNickname(mode == MatchMode::Computer ? "Bot" : "Player");
      _avatar = BotProfiles::getRandomAvatar();
    }
    return;
  }
  _nickname = aActor->nickname;
  auto picture = aActor->properties.find(std::string(ToolBox::Photon::Constants::PropertyAvatar));
  const std::string* text = picture == aActor->properties.end() ? nullptr : picture->second.As<std::string>();
  // Used when the avatar property is missing or is not a string.
  _avatar = text != nullptr ? *text : BotProfiles::getRandomAvatar();
}

// Puts the seat at the start of a match, one property at a time. The token list matters beyond its
// value: its presence is what _onGameEntered later takes as the sign of a seat that resumes.
void PlayerLocal::_writeInitialState() {
  std::int16_t character = ApplicationLink::SettingsTokenType();
  // The user's chosen token type applies only to seats that are not bots.
  if (IsBot()) {
    std::shared_ptr<Tumbleyard::GameConfig> config = Tumbleyard::GameConfig::Config();
    const std::vector<std::int32_t>* list = config ? &config->BotCharacters : nullptr;
    character = 1;  // when no bot character is configured
    if (list != nullptr && !list->empty()) {
      // The upper bound is the last index: three configured characters give the bounds 0 and 2.
      int index = Helpers::Range(Helpers::getRNG(), 0, static_cast<int>(list->size()) - 1);
      character = static_cast<std::int16_t>((*list)[static_cast<std::size_t>(index)]);
    }
  }
  SetTokenType(character);
  SetTokens({Constants::EmptyTokens.begin(), Constants::EmptyTokens.end()});
  SetJointTokens(Constants::EmptyJointTokens);
  SetCanRoll(false);
  SetCanUndoRoll(false);
  SetKills(0);
  SetDiceRolls({});
  SetIsKicked(false);
}

// Completes the entry in a fixed order: actor number, name, starting state, then the report to the
// manager. The number comes first because every property write is addressed by it.
void PlayerLocal::_onGameEntered(std::int32_t aActorId) {
  SetId(aActorId);
  // Looks in the room view of the device user's seat, also when this seat is a hosted one. That
  // seat must exist by now; if it has no room yet, the actor is null and a random name is used.
  const pr::RoomView* room = _manager->LocalPlayer()->CurrentRoom();
  const pr::RoomActor* actor = room != nullptr ? room->FindActor(aActorId) : nullptr;
  // A seat that rejoins its match finds its state in the room and resumes from it, under its name.
  bool resuming = _actorProperties()->count(std::string(Keys::PropPlayerTokens)) != 0;
  // A resuming seat keeps the name it has; one whose object is new has none yet and is named now.
  if (!resuming || _nickname.empty()) _nameOnEntry(actor);
  // Logged before the starting state is written, so the line shows the seat as it was found.
  Log::Info("PLAYER: ENTERED: {0}: {1}: {2}\n{3}", _kindName(), aActorId, _nickname, ToString());
  // Skipped on a rejoin, since writing it would wipe the tokens, kills and rolls of a match in
  // progress.
  if (!resuming) _writeInitialState();
  // Reported last, so the manager hears of the seat only after it has its name and its starting
  // state has been sent.
  _manager->_onGameJoined(*this, true);
}

// Finds the seat an event is about and passes both to the manager. Game moves name their seat by
// corner: a value of 2 looks up the seat at BottomRight.
void PlayerLocal::_onGameEvent(const pr::RoomEvent& aEvent) {
  std::uint8_t code = aEvent.Code();
  const wr::EventData* data = aEvent.CustomData();
  // Ready, EndGame and events without data skip the lookup and count for this seat; the null test
  // also guards the search in data below.
  bool forDevice = code == static_cast<std::uint8_t>(GameplayEventCode::Ready) ||
                   code == static_cast<std::uint8_t>(GameplayEventCode::EndGame) || data == nullptr;
  std::shared_ptr<Player> seat;
  if (!forDevice) {
    auto corner = data->find(Keys::ParamCorner);
    const std::uint8_t* value = corner == data->end() ? nullptr : corner->second.As<std::uint8_t>();
    if (value != nullptr) seat = _manager->getPlayerForCorner(static_cast<Gameplay::Corner>(*value));
  }
  // An event with no corner, one of another type, or a corner nobody holds falls back to this
  // seat. The cast gives both branches the same type, and the shared pointer keeps the found seat
  // alive during the call.
  _manager->_onGameEvent(seat ? *seat : static_cast<Player&>(*this), aEvent);
}

}  // namespace Kestrune::Ludo::Gameplay
