#pragma once

#include <string>

#include "engine/core/engine.h"
#include "gameplay/engine/gameplay_manager.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

class GameController;

// What a table for coins shows the player's friends and asks of them: the table advertised in the
// player's public record while the player sits at it, the code of a private table offered for
// sharing, the empty seats that invite a friend, and the invitations that go out by push.
class PrivateTable {
 public:
  explicit PrivateTable(GameController& controller) : _controller(controller) {}

  // The table as friends find it by its code or an invitation.
  static void Advertise(const lg::GameplayManager& gameplay);
  static void Withdraw();

  // A private table that was not joined through a challenge or an invitation offers its code; the
  // seats still empty offer to invite a friend.
  void Enter(lg::GameplayManager& gameplay);
  // Once the table is full, the seats nobody took are not offered any more.
  void OnReady();
  // The challenged friend, or every friend when an Online table is joined, is invited.
  void SendInvitations(const lg::GameplayManager& gameplay);
  // The friends popup's two row buttons.
  void RegisterUICallbacks();
  // A seat's invite button opens the friends popup while the seat is shown.
  void _onClickInvite(int seat);

  // Waits until pushes can be sent, then invites the friend to the table current at that moment.
  engine::Routine SendTableInvite(std::string aFriendId);
  engine::Routine SendAutoTableInvite(std::string aTableName);

 private:
  void _showCodePanel(const lg::GameplayManager& gameplay);

  GameController& _controller;
};

}  // namespace Kestrune::Tumbleyard
