/*
 * Answers for a seat hosted elsewhere by looking its actor up in the manager's current room at
 * each question, so without a room or actor the checks are false and the properties null. Writes
 * go out through the device user's client.
 */
#include "gameplay/seats/player_remote.h"

#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/photon/photon_constants.h"

namespace Kestrune::Ludo::Gameplay {

namespace pr = platform::realtime;
namespace wr = wire::realtime;

const pr::RoomActor* PlayerRemote::_actor() const {
  const pr::RoomView* room = _manager->CurrentRoom();
  return room != nullptr ? room->FindActor(Id()) : nullptr;
}

const wr::Properties* PlayerRemote::_actorProperties() const {
  const pr::RoomActor* actor = _actor();
  return actor != nullptr ? &actor->properties : nullptr;
}

void PlayerRemote::_writeProperty(std::string_view key, const wr::Value& value, bool forward) {
  _manager->LocalPlayer()->Peer().OpSetPropertiesOfActor(Id(), std::string(key), value, forward);
}

// The copy is what _absentTeam() returns, and it doesn't depend on the actor being in the room.
void PlayerRemote::SetTeam(Gameplay::Team team) {
  _cachedTeam = team;
  Player::SetTeam(team);
}

void PlayerRemote::SetCorner(Gameplay::Corner corner) {
  _cachedCorner = corner;
  Player::SetCorner(corner);
}

bool PlayerRemote::IsMaster() const {
  const pr::RoomView* room = _manager->CurrentRoom();
  return room != nullptr && _actor() != nullptr && room->MasterClientId() == Id();
}

bool PlayerRemote::IsLocal() const {
  const pr::RoomView* room = _manager->CurrentRoom();
  return room != nullptr && _actor() != nullptr && room->OwnActor() == Id();
}

bool PlayerRemote::IsActive() const {
  const pr::RoomActor* actor = _actor();
  return actor != nullptr && !actor->inactive;
}

void PlayerRemote::connect() {
  // Without an actor the three texts keep their earlier values, yet both reports below still go
  // out.
  if (const pr::RoomActor* actor = _actor()) {
    _userId = actor->userId;
    _nickname = actor->nickname;
    auto picture = actor->properties.find(std::string(ToolBox::Photon::Constants::PropertyAvatar));
    // A missing avatar ends as an empty text, as does one for which As() yields null.
    const std::string* text = picture == actor->properties.end() ? nullptr : picture->second.As<std::string>();
    _avatar = text != nullptr ? *text : std::string();
  }
  // No connection is opened, so the seat reports itself ready and then joined before connect()
  // returns.
  _manager->_onPlayerReady(*this, true);
  _manager->_onGameJoined(*this, true);
}

}  // namespace Kestrune::Ludo::Gameplay
