#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/bitmap.h"
#include "engine/render/shader.h"

namespace engine {

// A shader with the values it reads, by name: numbers and textures. A value never set reads as 0 or
// as no texture, as a shader would see it.
class Material {
 public:
  explicit Material(ShaderRef shader) : shader_(std::move(shader)) {}

  const ShaderRef& GetShader() const { return shader_; }

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  void SetTexture(std::string_view name, gfx::BitmapRef texture);
  gfx::BitmapRef GetTexture(std::string_view name) const;

 private:
  ShaderRef shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, gfx::BitmapRef, std::less<>> textures_;
};

// Draws the source into the destination through the material's shader: a plain copy without one.
void Blit(const gfx::Bitmap& source, gfx::Bitmap& destination, const Material* material = nullptr);

}  // namespace engine
