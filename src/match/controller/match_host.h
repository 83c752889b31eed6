#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "match/controller/token_events.h"

namespace engine::figure {
class FigureData;
}

namespace Kestrune::Tumbleyard {

// What a match needs of the application above it: sound, the error dialog, the names typed in the
// game options, and the way back to the lobby. The application registers one per device; without
// one a match plays silently and its return to the lobby only leaves the board.
class MatchHost {
 public:
  virtual ~MatchHost() = default;
  virtual void PlaySound(std::string_view key, bool loop) = 0;
  virtual void StopSound(std::string_view key) = 0;
  // The error dialog with the localized text of the key.
  virtual void ShowNetworkError(std::string_view key) = 0;
  // The name entered in the game options for same-device player 2, 3 or 4.
  virtual std::string LocalPlayerName(int playerNumber) const = 0;
  // The player left the board while the table was still connecting.
  virtual bool UserExitedToLobby() const = 0;
  virtual void SetUserExitedToLobby(bool exited) = 0;
  virtual void ExitToLobby() = 0;
  // The table was reached through a challenge, an accepted invitation or a code, and the friend to
  // invite to it when there is one.
  virtual bool IsChallangeOrInvited() const = 0;
  virtual std::string FriendToChallenge() const = 0;
  virtual float SoundDuration(std::string_view key) const = 0;
  // The end screen with the rows of the ranking that it shows, best first.
  virtual void ShowEndGame(const std::vector<RankingData>& rows) = 0;
  // The profile screen of a player by account id, the local player's own when `isLocal`, or the
  // made-up profile of a computer seat.
  virtual void ShowPlayerProfile(bool isLocal, const std::string& playerId) = 0;
  virtual void ShowBotProfile(const std::string& playerId, const std::string& nickname, const std::string& avatar) = 0;
  // The medal the player holds as a match begins, against which its end compares.
  virtual void recordMedalBeforeGame() = 0;
  // The level of a computer seat's made-up profile, and the animated medal of a level.
  virtual int BotLevel(const std::string& playerId, const std::string& nickname, const std::string& avatar) = 0;
  virtual std::shared_ptr<const engine::figure::FigureData> MedalForLevel(int level) = 0;
  // The local player has won: the rating prompt waits for the lobby when the player's count of wins
  // is one of those that ask for it.
  virtual void AskForRatingAfterWin() = 0;
  // The shown wallet: the account's balances, or the local figures while a change is on its way.
  virtual std::int64_t PlayerCoins() const = 0;
  virtual std::int64_t PlayerGems() const = 0;
  virtual void setLocalWallet(std::int64_t coins, std::int64_t gems, bool refreshAfterInterval, bool animate) = 0;
  // The language of the settings, which a new account reports once a run.
  virtual std::string LanguageCode() const = 0;
  virtual bool LanguageEventSent() const = 0;
  virtual void SetLanguageEventSent() = 0;

  static MatchHost* Of(engine::Runtime& runtime) { return runtime.Local<Slot>().host; }
  static void Register(engine::Runtime& runtime, MatchHost* host) { runtime.Local<Slot>().host = host; }

 private:
  struct Slot {
    MatchHost* host = nullptr;
  };
};

}  // namespace Kestrune::Tumbleyard
