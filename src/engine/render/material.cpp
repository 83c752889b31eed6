/*
 * Keeps a shader's inputs by name and runs a source image through the shader that reads them.
 */
#include "engine/render/material.h"

namespace engine {

void Material::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

float Material::GetFloat(std::string_view name) const {
  auto found = floats_.find(name);
  return found == floats_.end() ? 0.0f : found->second;
}

void Material::SetTexture(std::string_view name, gfx::BitmapRef texture) {
  textures_.insert_or_assign(std::string(name), std::move(texture));
}

gfx::BitmapRef Material::GetTexture(std::string_view name) const {
  auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second;
}

void Blit(const gfx::Bitmap& source, gfx::Bitmap& destination, const Material* material) {
  const Shader* shader = material != nullptr ? material->GetShader().get() : nullptr;
  // A missing material, shader or program all end in a plain copy; past this check the material is
  // known to be non-null.
  if (shader == nullptr || !shader->program) {
    destination = source;
    return;
  }
  // Replaces whatever the destination held before the program runs, so source and destination must
  // be different bitmaps.
  destination = gfx::Bitmap(source.width, source.height);
  shader->program(*material, source, destination);
}

}  // namespace engine
