#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/label.h"

namespace app {

// One number on the lobby: a label that either jumps to a new amount or counts up to it with a pulse,
// so the player sees coins, gems and levels arrive. The target of the latest request decides: a newer request
// stops an older count at its next step, and a stopped count never reports completion.
class BalanceCounter {
 public:
  using Done = std::function<void()>;
  using PlaySound = std::function<void()>;
  using Format = std::function<std::string(std::int64_t)>;

  BalanceCounter() = default;
  // Balances read in the shop's short form unless another form is given.
  void Bind(engine::Handle<engine::ui::Label> label, PlaySound playSound, Format format = {});

  void Set(std::int64_t amount, bool smooth, Done onComplete);
  std::int64_t Target() const { return *_target; }
  std::string Text() const { return _label ? _label->Text() : ""; }

 private:
  static void Pulse(const engine::Handle<engine::ui::Label>& label, float scale);

  engine::Handle<engine::ui::Label> _label;
  PlaySound _playSound;
  Format _format;
  // Shared with the running counts, which may outlive a request by a frame.
  std::shared_ptr<std::int64_t> _target = std::make_shared<std::int64_t>(0);
};

}  // namespace app
