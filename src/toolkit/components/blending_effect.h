/*
 * Holds the settings, source textures and cached material of a blending image effect. Setters only
 * store their value; the next rendered frame passes it on to the material, so they can be called
 * in any order and before the material exists.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace CorbelEngine {

// A camera image effect that blends a texture, with its normal map, into what the camera rendered.
// The blending itself is the shader's; this hands it the textures and the blend position between
// two limits.
class BlendingEffect : public engine::Component, public engine::ImageEffect {
 public:
  static constexpr std::string_view kTypeName = "BlendingEffect";
  // Only the numbers are described here; the textures and the shader come in through their
  // setters.
  static void Describe(engine::TypeBuilder<BlendingEffect>& t) {
    t.Field("amount", &BlendingEffect::amount)
        .Field("minBlendingValue", &BlendingEffect::minBlendingValue)
        .Field("maxBlendingValue", &BlendingEffect::maxBlendingValue)
        .Field("edgeSharpness", &BlendingEffect::edgeSharpness)
        .Field("seethroughness", &BlendingEffect::seethroughness)
        .Field("distortion", &BlendingEffect::distortion);
  }

  float Amount() const { return amount; }
  // Stored as given and limited to 0 to 1 only when a frame is rendered, so Amount() can return a
  // value outside that range.
  void SetAmount(float value) { amount = value; }
  float MinBlendingValue() const { return minBlendingValue; }
  // The limits are not put in order. A minimum above the maximum reverses the blend: from 0.8 to
  // 0.2, an amount of 0.25 gives 0.65.
  void SetMinBlendingValue(float value) { minBlendingValue = value; }
  float MaxBlendingValue() const { return maxBlendingValue; }
  void SetMaxBlendingValue(float value) { maxBlendingValue = value; }
  float EdgeSharpness() const { return edgeSharpness; }
  // Never below 1.
  void SetEdgeSharpness(float value) { edgeSharpness = std::max(1.0f, value); }
  float SeeThroughness() const { return seethroughness; }
  void SetSeeThroughness(float value) { seethroughness = value; }
  float Distortion() const { return distortion; }
  void SetDistortion(float value) { distortion = value; }
  const engine::gfx::BitmapRef& MainTexture() const { return mainTexture; }
  // An empty reference pauses the effect: frames are skipped until a texture is set again, while
  // the material is kept.
  void SetMainTexture(engine::gfx::BitmapRef texture) { mainTexture = std::move(texture); }
  const engine::gfx::BitmapRef& NormalTexture() const { return normalTexture; }
  void SetNormalTexture(engine::gfx::BitmapRef texture) { normalTexture = std::move(texture); }
  void SetShader(engine::ShaderRef blending) { shader = std::move(blending); }
  // Null until the first frame that had both textures and the shader. The effect keeps ownership.
  const engine::Material* GetMaterial() const { return material.get(); }

  // A described field can be filled without its setter, so the lower limit is applied here once
  // more: 0.3 becomes 1.
  void Awake() override { SetEdgeSharpness(edgeSharpness); }
  // Skips the frame until both textures and the shader are there.
  bool OnRenderImage(const engine::gfx::Bitmap& source, engine::gfx::Bitmap& destination) override;

 private:
  // The textures of the last frame that was blended, compared with the current ones to spot a
  // change.
  engine::gfx::BitmapRef _lastMainTex;
  engine::gfx::BitmapRef _lastNormalTex;
  float amount = 0.5f;
  float minBlendingValue = 0;
  float maxBlendingValue = 1;
  float edgeSharpness = 1;
  float seethroughness = 0.2f;
  float distortion = 0.1f;
  engine::gfx::BitmapRef mainTexture;
  engine::gfx::BitmapRef normalTexture;
  engine::ShaderRef shader;
  std::unique_ptr<engine::Material> material;
};

}  // namespace CorbelEngine
