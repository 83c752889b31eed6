#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace Kestrune::Tumbleyard::Staging {

// The smoothed frame time and frame rate in the top right corner, over everything else. The
// smoothing starts from nothing, so the first frames read a very high rate.
class FPSDisplay : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FPSDisplay";
  static void Describe(engine::TypeBuilder<FPSDisplay>& type);

  float DeltaTime() const { return deltaTime; }
  // What the label reads now.
  std::string Text() const;

  void Awake() override;
  void Update() override;

 private:
  void OnGUI();

  float deltaTime = 0;
  engine::Subscription guiPass_;
};

}  // namespace Kestrune::Tumbleyard::Staging
