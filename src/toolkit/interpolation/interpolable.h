#pragma once

#include <functional>

namespace CorbelEngine::Interpolations {

// What every interpolation offers whatever its value type: starting it, and being told when a pass ends.
class Interpolable {
 public:
  using Callback = std::function<void(Interpolable&)>;

  virtual ~Interpolable() = default;
  virtual Interpolable& Start() = 0;
  virtual Interpolable& OnComplete(Callback action) = 0;
};

enum class LoopTypes { Restart, Reverse };

}  // namespace CorbelEngine::Interpolations
