#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace app {

// The main scene's start: the services come up one stage per frame, and the application controller
// last, whose set-up starts the game proper. The screens live below this object.
class Initializer : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Initializer";
  static void Describe(engine::TypeBuilder<Initializer>& /*type*/) {}

  void Start() override;

 private:
  engine::Routine Stages();

  float _progress = 0.75f;
};

}  // namespace app
