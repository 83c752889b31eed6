#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/runtime.h"
#include "engine/figure/figure_data.h"

namespace engine {
class GameObject;
}

namespace Kestrune::Tumbleyard::UI {

// What the pawns need of the screens and the application above them: sounds, the die faces and the
// input blocker of the match screen, and the looks of each character. The application registers one
// per device; without one, pawns play no sound, show no die faces and keep their looks.
class PawnHost {
 public:
  virtual ~PawnHost() = default;
  virtual void PlaySound(std::string_view key) = 0;
  // The face showing a value, 0 the blank one; none when there is no such face.
  virtual engine::SpriteRef DiceFace(int value) = 0;
  virtual engine::GameObject* MoveSelectionInputBlocker() = 0;
  // A character's figure in one of its colour variants; none when the character has no visuals.
  virtual std::shared_ptr<const engine::figure::FigureData> CharacterFigure(short character, int colourIndex) = 0;

  // The device's host, or none. The host unregisters itself before it goes.
  static PawnHost* Of(engine::Runtime& runtime) { return runtime.Local<Slot>().host; }
  static void Register(engine::Runtime& runtime, PawnHost* host) { runtime.Local<Slot>().host = host; }

 private:
  struct Slot {
    PawnHost* host = nullptr;
  };
};

}  // namespace Kestrune::Tumbleyard::UI
