#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace Kestrune::Ludo::Gameplay {

// One signed-in seat account. Its text form shows the account id only.
struct SessionInfo {
  std::string UserId;
  std::string SessionTicket;
  std::string PhotonToken;
  friend std::ostream& operator<<(std::ostream& out, const SessionInfo& session) { return out << session.UserId; }
};

// The backend accounts of computer and same-device seats: signed in by custom id, their sessions and
// realtime tokens kept for an hour so that the matches of that hour connect at once.
class PlayfabHelpers {
 public:
  static constexpr std::int32_t SESSION_EXPIRY_TIME = 3600;
  // Both get (account id, ticket or token), or two empty texts on failure.
  using Callback = std::function<void(const std::string& userId, const std::string& value)>;

  static void login(const std::string& aCustomId, Callback aCallback);
  static void getPhotonToken(const std::string& aCustomId, const std::string& aPhotonAppId, Callback aCallback);
  // Signs the first four accounts of each kind in ahead of the first match.
  static void presignSeatAccounts();
};

// The custom ids and room names that every device derives the same way.
struct SeatNames {
  static std::string getBotId(std::int32_t aId);
  static std::string getNativeId(std::int32_t aId);
  static std::string getGameName(const std::string& aPlayerUID, std::int16_t aPinCode);
};

}  // namespace Kestrune::Ludo::Gameplay
