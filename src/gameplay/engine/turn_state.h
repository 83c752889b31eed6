#pragma once

#include "gameplay/rules/types.h"

namespace Kestrune::Ludo::Gameplay {

// What every device learns of the turn from the match's events, in the same order everywhere, so that
// all agree on it without asking: whose turn began last, whether it has ended or was cancelled, and
// how many extra turns the master still owes it (after a 6, an undo, a token home or a kill). A seat
// does not end a turn that is still owed a ruling, so its end never crosses the ruling.
struct TurnState {
  bool readySeen = false;
  Corner turnCorner = Corner::None;
  bool turnEnded = false;
  bool turnCancelled = false;
  int pendingRulings = 0;
  int ranksAssigned = 0;
  bool wasMaster = false;
  // Turn actions this device has sent that have not come back yet: until they do, the device does
  // not know what they will be owed, so it neither rolls again nor ends the turn.
  int actionsInFlight = 0;

  bool IsAwaitingRuling() const { return pendingRulings > 0 || actionsInFlight > 0; }
  void BeginTurn(Corner corner) {
    bool sameTurn = corner == turnCorner && !turnEnded;
    pendingRulings = sameTurn && pendingRulings > 0 ? pendingRulings - 1 : 0;
    if (!sameTurn) actionsInFlight = 0;
    turnCorner = corner;
    turnEnded = false;
    turnCancelled = false;
  }
  void EndTurn() {
    turnEnded = true;
    pendingRulings = 0;
  }
  // Back in the room after a drop: what was in flight is lost, and the turn the room holds now is
  // the one whose actions count (it began while this device was away).
  void Resume(Corner roomTurn) {
    turnCorner = roomTurn;
    turnEnded = false;
    turnCancelled = false;
    pendingRulings = 0;
    actionsInFlight = 0;
  }
  void ActionCameBack() {
    if (actionsInFlight > 0) --actionsInFlight;
  }
};

}  // namespace Kestrune::Ludo::Gameplay
