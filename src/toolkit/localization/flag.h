#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/type_builder.h"
#include "toolkit/localization/language.h"

namespace CorbelEngine::Localization {

// A language button: a tap changes the language and, when asked, loads the next scene after its delay.
class Flag : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Flag";
  static void Describe(engine::TypeBuilder<Flag>& t) {
    t.Field("language", &Flag::language).Field("loadNextLevel", &Flag::loadNextLevel);
  }

  void Start() override;

  Language language = Language::English;
  bool loadNextLevel = false;

 private:
  void OnClick() const;
  engine::Subscription click_;
};

}  // namespace CorbelEngine::Localization
