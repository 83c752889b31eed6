#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/rules/joint_token.h"
#include "gameplay/rules/types.h"
#include "wire/realtime/messages.h"
#include "wire/realtime/value.h"

namespace Kestrune::Ludo::Gameplay {

class GameplayManager;

// One seat of a match: a typed view over the custom properties of its actor in the room, where the
// match state lives so that every device sees the same. The kinds differ in which client's copy of the
// actor they read and which client writes it. A value that is absent or out of range reads as absent.
class Player {
 public:
  Player(GameplayManager* aManager, PlayerType aType) : _manager(aManager), _type(aType) {}
  virtual ~Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // A Local, Remote, Bot or Native seat; none for any other kind. Only Native takes the requested
  // name and avatar.
  static std::shared_ptr<Player> create(GameplayManager& aManager, PlayerType aType, const std::string* aReqNickname,
                                        const std::string* aReqAvatar);

  PlayerType Type() const { return _type; }
  std::int32_t Id() const { return _id; }
  void SetId(std::int32_t id) { _id = id; }
  std::int16_t UndoCount() const { return _undoCount; }
  void SetUndoCount(std::int16_t count) { _undoCount = count; }
  bool FirstUndo() const { return _firstUndo; }
  void SetFirstUndo(bool first) { _firstUndo = first; }
  std::int16_t PowerupsUsed() const { return _powerupsUsed; }
  void SetPowerupsUsed(std::int16_t count) { _powerupsUsed = count; }
  std::vector<std::int16_t>& PowerupsActive() { return _powerupsActive; }
  const std::vector<std::int16_t>& PowerupsActive() const { return _powerupsActive; }

  Gameplay::Team Team() const;
  virtual void SetTeam(Gameplay::Team team);
  Gameplay::Corner Corner() const;
  virtual void SetCorner(Gameplay::Corner corner);
  std::int16_t TokenType() const;
  void SetTokenType(std::int16_t tokenType);
  std::vector<std::int32_t> Tokens() const;
  void SetTokens(const std::vector<std::int32_t>& tokens);
  std::array<JointToken, 2> JointTokens() const;
  void SetJointTokens(const std::array<JointToken, 2>& joints);
  std::int32_t Kills() const;
  void SetKills(std::int32_t kills);
  std::vector<std::int32_t> DiceRolls() const;
  void SetDiceRolls(const std::vector<std::int32_t>& rolls);
  bool CanRoll() const;
  void SetCanRoll(bool canRoll);
  bool CanUndoRoll() const;
  void SetCanUndoRoll(bool canUndo);
  bool IsKicked() const;
  void SetIsKicked(bool kicked);
  bool IsBot() const;

  std::int32_t LastRoll() const;
  bool HasRolls() const { return !DiceRolls().empty(); }

  virtual bool IsMaster() const = 0;
  virtual bool IsLocal() const = 0;
  virtual bool IsActive() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string Nickname() const = 0;
  virtual std::string Avatar() const = 0;

  virtual void connect() = 0;
  virtual void disconnect() = 0;
  virtual void update() = 0;
  virtual void createGame(GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount, std::int16_t aPinCode) = 0;
  virtual void joinGame(const std::string& aRoomId) = 0;
  virtual void findGame(GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount) = 0;
  virtual void rejoinGame(const std::string& aRoomId) = 0;

  // The seat as JSON, for log lines.
  virtual std::string ToString() const;

  // What every hosted seat creates and looks for: a private match's room is not listed in its lobby.
  static wire::realtime::RoomOptions _getRoomOptionsForGameType(GameType aType, std::uint8_t aMaxPlayers,
                                                                std::int32_t aBetAmount, std::int16_t aPinCode,
                                                                bool aPrivate);
  static std::string _getLobbyForGameType(GameType aType);
  static wire::realtime::Properties _getExpectedRoomProperties(GameType aType, std::int32_t aBetAmount);

 protected:
  // The seat's actor's properties as this device sees them; null when the actor cannot be seen.
  virtual const wire::realtime::Properties* _actorProperties() const = 0;
  // One key, no expected values; forwarded to the webhooks when asked.
  virtual void _writeProperty(std::string_view key, const wire::realtime::Value& value, bool forward) = 0;
  // What Team and Corner read when the actor has no value.
  virtual Gameplay::Team _absentTeam() const { return Gameplay::Team::None; }
  virtual Gameplay::Corner _absentCorner() const { return Gameplay::Corner::None; }

  GameplayManager* _manager;

 private:
  const wire::realtime::Value* _property(std::string_view key) const;
  template <class T>
  T _plain(std::string_view key, T absent) const;
  template <class T, class Read>
  T _checked(std::string_view key, Read read, T absent) const;
  void _warnMalformed(std::string_view key) const;

  PlayerType _type;
  std::int32_t _id = 0;
  std::int16_t _undoCount = 0;
  bool _firstUndo = false;
  std::int16_t _powerupsUsed = 0;
  std::vector<std::int16_t> _powerupsActive;
};

}  // namespace Kestrune::Ludo::Gameplay
