#pragma once

#include <string_view>

#include "engine/assets/asset_fields.h"
#include "engine/core/engine.h"

namespace CorbelEngine {

// Plays its clip once at the scene's origin whenever the button on its object is tapped, whatever the
// sound settings say.
class PlaySoundOnClick : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PlaySoundOnClick";
  static void Describe(engine::TypeBuilder<PlaySoundOnClick>& t) { t.Field("clip", &PlaySoundOnClick::clip); }

  void Start() override;

 private:
  engine::AudioClipRef clip;
  engine::Subscription click_;
};

}  // namespace CorbelEngine
