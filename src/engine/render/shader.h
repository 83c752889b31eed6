#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/bitmap.h"

namespace engine {

class Material;

// A program that draws an image through a material. Images here are made on the CPU, so a shader is
// a function from the material's values and a source image to the destination image; one without a
// program copies the source unchanged.
struct Shader {
  using Program = std::function<void(const Material&, const gfx::Bitmap& source, gfx::Bitmap& destination)>;
  std::string name;
  Program program;
};

using ShaderRef = std::shared_ptr<const Shader>;

}  // namespace engine
