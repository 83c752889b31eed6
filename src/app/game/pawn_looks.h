#pragma once

#include <memory>
#include <string_view>

#include "match/board/pawn_host.h"

namespace app {

class Game;

// What the board's pawns ask of the application: sounds, the die faces of the move panel, the match
// screen's blocker while a move is chosen, and each character's pawn in the seat colours, as the
// character screen lists them.
class PawnLooks final : public Kestrune::Tumbleyard::UI::PawnHost {
 public:
  explicit PawnLooks(Game& game) : _game(game) {}

  void PlaySound(std::string_view key) override;
  engine::SpriteRef DiceFace(int value) override;
  engine::GameObject* MoveSelectionInputBlocker() override;
  std::shared_ptr<const engine::figure::FigureData> CharacterFigure(short character, int colourIndex) override;

 private:
  Game& _game;
};

}  // namespace app
