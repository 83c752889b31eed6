#pragma once

#include <optional>
#include <vector>

namespace Kestrune::Tumbleyard::UI {

// Where a pawn stands between hops: its base spot, a square of its path by index, or the extra
// square that only a circling pawn visits.
struct PawnSpot {
  enum class Kind { Base, Path, Extra };
  Kind kind = Kind::Base;
  int index = -1;  // into the path, for Kind::Path
  bool operator==(const PawnSpot&) const = default;

  static PawnSpot Base() { return {Kind::Base, -1}; }
  static PawnSpot Path(int index) { return {Kind::Path, index}; }
  static PawnSpot Extra() { return {Kind::Extra, -1}; }
};

struct PawnHop {
  PawnSpot from;
  PawnSpot to;
  int index = -1;  // the view index after the hop
};

// A walk of some squares, hop by hop. A circling walk goes from the last track index onto the extra
// square and from there round to the start square, instead of turning into the home column.
class PawnWalk {
 public:
  static constexpr int kExtraIndex = 51;  // while circling, this index stands for the extra square
  static constexpr int kWrapIndex = 52;

  // The hops from a view index (-1 at base); nothing when the walk would leave the path. A pawn on
  // the extra square starts from there.
  static std::optional<std::vector<PawnHop>> Plan(int current, bool onExtra, int steps, bool circular, int pathLength);

  // Where a token's position in the rules (0 base, 1 to 52 the track from the start square, 54 to 57
  // the home column after its first square, 58 home) puts its pawn. Position 52 is the extra square
  // while the seat circles and the home column's first square otherwise; 53 is never held.
  static std::optional<PawnSpot> SpotOf(int position, bool circling);
};

}  // namespace Kestrune::Tumbleyard::UI
