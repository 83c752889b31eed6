/*
 * Signs a hosted seat in through a chain of two requests: a login with the seat's account, then a
 * realtime token for that account, which goes to the subclass's _connectClient. Each step starts
 * in the callback of the one before, and a failure at either reports the seat as not ready to the
 * manager and ends the chain.
 */
#include "gameplay/seats/hosted_seat.h"

#include "engine/core/runtime.h"
#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/photon/photon_constants.h"
#include "gameplay/seats/seat_accounts.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;

// Kept in the current runtime rather than in a static, so the counts belong to that runtime.
SeatCounters& SeatCounters::OfDevice() { return engine::Runtime::Current().Local<SeatCounters>(); }

HostedSeat::HostedSeat(GameplayManager& aManager, PlayerType aType) : PlayerLocal(aManager, aType) {
  // The device's user keeps the room's mastership; its hosted seats never take it.
  _peer->SetRole(wire::realtime::ClientRole::HostedSeat);
}

void HostedSeat::connect() {
  // False leaves the room's game events unsubscribed; the other peer events are still handled.
  _attachHandlers(false);
  if (_account.empty()) _account = _customId();
  std::string customId = _account;
  // The callbacks hold a bare this, so each checks the weak pointer before it touches a member.
  std::weak_ptr<bool> alive = _alive;
  PlayfabHelpers::login(customId, [this, alive, customId](const std::string& userId, const std::string& ticket) {
    if (alive.expired()) return;
    if (ticket.empty()) {
      Log::Error("PLAYER: {0}: connect: Failed => Could not get ticket!", _kindName());
      _manager->_onPlayerReady(*this, false);
      return;
    }
    // Stored before the token request because _connectClient takes only the token and reads the
    // user id from here.
    _userId = userId;
    _sessionTicket = ticket;
    PlayfabHelpers::getPhotonToken(customId, std::string(ToolBox::Photon::Constants::AppId),
                                   [this, alive](const std::string& /*userId*/, const std::string& token) {
                                     if (alive.expired()) return;
                                     if (token.empty()) {
                                       Log::Error("PLAYER: {0}: connect: userId={1} => Could not get token!",
                                                  _kindName(), _userId);
                                       _manager->_onPlayerReady(*this, false);
                                       return;
                                     }
                                     // The region has to be set before the client connects; an
                                     // empty one leaves the peer's own choice.
                                     if (!_manager->Region().empty()) _peer->SetRegion(_manager->Region());
                                     _connectClient(token);
                                   });
  });
}

}  // namespace Kestrune::Ludo::Gameplay
