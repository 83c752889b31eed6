/*
 * Tests materials, Blit and the chain of image effects on a camera, using a bitmap of one pixel.
 * The effect here passes its source through Blit with a material, whose shader program does the
 * arithmetic on the pixels. The camera feeds the result of one enabled effect into the next, so a
 * red value of 200 shows how many effects ran.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "support/test_device.h"

namespace {

// Halves the red of every pixel, scaled by the material's "_Strength".
engine::ShaderRef HalvingShader() {
  auto shader = std::make_shared<engine::Shader>();
  shader->name = "Halving";
  shader->program = [](const engine::Material& material, const engine::gfx::Bitmap& source,
                       engine::gfx::Bitmap& destination) {
    destination = source;
    const float strength = material.GetFloat("_Strength");
    // Pixels are four bytes each, red first, so a step of 4 touches red alone. At strength 1, 200
    // becomes 200 * (1 - 0.5) = 100; an unset strength reads as 0 and changes nothing.
    for (std::size_t i = 0; i < destination.pixels.size(); i += 4) {
      destination.pixels[i] = static_cast<std::uint8_t>(static_cast<float>(source.pixels[i]) * (1 - strength / 2));
    }
  };
  return shader;
}

class HalvingEffect : public engine::Component, public engine::ImageEffect {
 public:
  static constexpr std::string_view kTypeName = "HalvingEffect";
  static void Describe(engine::TypeBuilder<HalvingEffect>& /*t*/) {}
  bool OnRenderImage(const engine::gfx::Bitmap& source, engine::gfx::Bitmap& destination) override {
    // Returning false tells the camera that nothing was drawn, and the image goes on as it came
    // in.
    if (!ready) return false;
    engine::Blit(source, destination, &material);
    return true;
  }
  bool ready = true;
  engine::Material material{HalvingShader()};
};

engine::gfx::Bitmap RedPixel() {
  engine::gfx::Bitmap pixel(1, 1);
  pixel.pixels = {200, 10, 20, 255};
  return pixel;
}

TEST(MaterialTest, UnsetValuesReadAsNothing) {
  engine::Material material(nullptr);
  EXPECT_EQ(material.GetFloat("_Missing"), 0);
  EXPECT_FALSE(material.HasFloat("_Missing"));
  EXPECT_EQ(material.GetTexture("_Missing"), nullptr);
  material.SetFloat("_Amount", 0.4f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Amount"), 0.4f);
}

TEST(MaterialTest, BlitWithoutAShaderCopies) {
  engine::gfx::Bitmap copy;
  // The destination starts empty and takes its size and pixels from the source.
  engine::Blit(RedPixel(), copy);
  EXPECT_EQ(copy.pixels, RedPixel().pixels);
}

TEST(CameraTest, EnabledEffectsReworkTheImageInOrder) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  engine::GameObject& object = device.runtime().CreateObject("Main Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  auto& first = object.AddComponent<HalvingEffect>();
  auto& second = object.AddComponent<HalvingEffect>();
  first.material.SetFloat("_Strength", 1);
  second.material.SetFloat("_Strength", 1);
  EXPECT_EQ(engine::Camera::Main(device.runtime()), &camera);

  // Both effects run, the second on the output of the first: 200, then 100, then 50.
  EXPECT_EQ(camera.ApplyImageEffects(RedPixel()).pixels[0], 50);
  second.SetEnabled(false);
  EXPECT_EQ(camera.ApplyImageEffects(RedPixel()).pixels[0], 100);
  // The second effect is still off and the first now declines although it is enabled, so the
  // original pixel comes through.
  first.ready = false;
  EXPECT_EQ(camera.ApplyImageEffects(RedPixel()).pixels, RedPixel().pixels);
}

}  // namespace
