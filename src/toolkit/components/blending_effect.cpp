/*
 * Feeds the blending shader once per rendered frame. The material is made on the first frame that
 * has both textures and the shader, then reused, with textures handed over again only when they
 * change.
 */
#include "toolkit/components/blending_effect.h"

#include <algorithm>

namespace CorbelEngine {

bool BlendingEffect::OnRenderImage(const engine::gfx::Bitmap& source, engine::gfx::Bitmap& destination) {
  if (!mainTexture || !normalTexture || !shader) return false;
  if (!material) {
    material = std::make_unique<engine::Material>(shader);
    material->SetTexture("_BlendTex", mainTexture);
    material->SetTexture("_BumpMap", normalTexture);
  }
  if (mainTexture != _lastMainTex) material->SetTexture("_BlendTex", mainTexture);
  if (normalTexture != _lastNormalTex) material->SetTexture("_BumpMap", normalTexture);
  // Maps amount onto the range between the limits: 0.5 between 0.2 and 0.6 gives 0.4. The result
  // is clamped again because the limits themselves may lie outside 0 to 1.
  const float blend = minBlendingValue + std::clamp(amount, 0.0f, 1.0f) * (maxBlendingValue - minBlendingValue);
  material->SetFloat("_BlendAmount", std::clamp(blend, 0.0f, 1.0f));
  material->SetFloat("_EdgeSharpness", edgeSharpness);
  material->SetFloat("_SeeThroughness", seethroughness);
  material->SetFloat("_Distortion", distortion);
  engine::Blit(source, destination, material.get());
  _lastMainTex = mainTexture;
  _lastNormalTex = normalTexture;
  return true;
}

}  // namespace CorbelEngine
