#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_fields.h"
#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace CorbelEngine::Localization {

// Plays the clip of a key in the current language.
class LocalizedAudio : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LocalizedAudio";
  static void Describe(engine::TypeBuilder<LocalizedAudio>& t) { t.Field("key", &LocalizedAudio::key); }

  // Once, on a temporary source at the origin that goes when the clip ends.
  void Play();

  std::string key;
  engine::AudioClipRef clip;
};

}  // namespace CorbelEngine::Localization
