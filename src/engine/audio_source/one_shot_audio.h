#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/assets/audio_clip.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSource;

// A clip played once on a source of its own, which goes away when the clip has played out, so that
// several can sound at once.
class OneShotAudio final : public Component {
 public:
  static constexpr std::string_view kTypeName = "OneShotAudio";
  static void Describe(TypeBuilder<OneShotAudio>& /*t*/) {}

  // Under the parent, or at a point of the scene without one.
  static AudioSource& Play(Runtime& runtime, AudioClipRef clip, float volume, GameObject* parent = nullptr,
                           glm::vec2 position = {0, 0});

  void Update() override;
};

}  // namespace engine
