/*
 * Turns a step count into hops and a rules position into a spot, using no state beyond the
 * arguments. A walk that cannot be completed yields no hops at all, never a part of them.
 */
#include "match/board/pawn_walk.h"

namespace Kestrune::Tumbleyard::UI {

std::optional<std::vector<PawnHop>> PawnWalk::Plan(int current, bool onExtra, int steps, bool circular,
                                                   int pathLength) {
  circular = circular || onExtra;
  if (current >= 0 && !circular && current + steps >= pathLength) return std::nullopt;
  std::vector<PawnHop> hops;
  PawnSpot at = current < 0 ? PawnSpot::Base() : (onExtra ? PawnSpot::Extra() : PawnSpot::Path(current));
  int index = current;
  for (int i = 0; i < steps; ++i) {
    ++index;
    // Circling from 50 by three steps gives 51, the extra square, then 52 wrapped to 0, then 1.
    if (circular && index == kWrapIndex) index = 0;
    if (index >= pathLength) return std::nullopt;  // a circling walk that started inside the home column
    const PawnSpot to = circular && index == kExtraIndex ? PawnSpot::Extra() : PawnSpot::Path(index);
    hops.push_back({at, to, index});
    at = to;
  }
  return hops;
}

std::optional<PawnSpot> PawnWalk::SpotOf(int position, bool circling) {
  constexpr int kLastTrack = 52;
  constexpr int kUnheld = 53;
  constexpr int kHome = 58;
  if (position == 0) return PawnSpot::Base();
  if (position < 0 || position == kUnheld || position > kHome) return std::nullopt;
  if (position == kLastTrack && circling) return PawnSpot::Extra();
  // Skipping 53 costs one more index: 52 gives 51, 54 gives 52 and 58 gives 56.
  return PawnSpot::Path(position <= kLastTrack ? position - 1 : position - 2);
}

}  // namespace Kestrune::Tumbleyard::UI
