/*
 * Answers the pawns' requests from the game's resources, the match screen and the character
 * screen, looked up at each call. Where a screen, die value or colour is missing, the answer is
 * empty or null instead of an error.
 */
#include "app/game/pawn_looks.h"

#include <string>

#include "app/game/game.h"
#include "app/menus/character_select_ui.h"
#include "engine/assets/resources.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/ui_controller.h"

namespace app {

namespace {

using Kestrune::Tumbleyard::UI::UIController;
constexpr int kDieFaces = 6;

}  // namespace

void PawnLooks::PlaySound(std::string_view key) { _game.PlaySound(key, false); }

engine::SpriteRef PawnLooks::DiceFace(int value) {
  // Values from 0 to 6 pass: 3 gives "art/ui/die-3", while 7 gives an empty reference.
  if (value < 0 || value > kDieFaces) return {};
  return _game.GetRuntime().Local<engine::Resources>().Sprite("art/ui/die-" + std::to_string(value));
}

engine::GameObject* PawnLooks::MoveSelectionInputBlocker() {
  auto* match = UIController::Instance().InGameUI();
  return match != nullptr ? match->MoveSelectionInputBlocker() : nullptr;
}

std::shared_ptr<const engine::figure::FigureData> PawnLooks::CharacterFigure(short character, int colourIndex) {
  const auto* screen = UIController::Instance().CharacterSelect<CharacterSelectUI>();
  const auto* looks = screen != nullptr ? screen->getCharUIDetails(character) : nullptr;
  // The null test comes first, as the size is read from the looks. With four skeletons, index 3 is
  // the last accepted.
  if (looks == nullptr || colourIndex < 0 || colourIndex >= static_cast<int>(looks->AnimatedSkeleton.size())) {
    return nullptr;
  }
  return looks->AnimatedSkeleton[static_cast<std::size_t>(colourIndex)];
}

}  // namespace app
