/*
 * Checks a handful of independent toolkit components, one test each. Each test builds the objects
 * it needs on the fixture's runtime, steps or calls the component, then reads the result from the
 * object's transform, the material, the recorded links or the runtime's quit flag. The tests share
 * nothing but the fixture type.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_library.h"
#include "toolkit/components/auto_rotate.h"
#include "toolkit/components/auto_stretch_sprite.h"
#include "toolkit/components/blending_effect.h"
#include "toolkit/components/helper.h"
#include "toolkit/components/link_opening.h"
#include "toolkit/components/scene_loader.h"
#include "toolkit/components/skybox_rotater.h"
#include "toolkit/toolkit_device.h"

namespace {

class SmallComponentsTest : public testing::Test {
 protected:
  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
};

TEST_F(SmallComponentsTest, AStretchedSpriteCoversTheCameraView) {
  runtime.SetHeadlessCanvas({1080, 1920});
  runtime.CreateObject("Main Camera").AddComponent<engine::Camera>().SetOrthographicSize(5);
  engine::GameObject& sprite = runtime.CreateObject("Background");
  sprite.Rect().SetSizeDelta({2, 1});
  sprite.Rect().SetLocalScale({7, 7, 7});
  sprite.AddComponent<engine::ui::Image>();
  sprite.AddComponent<CorbelEngine::Utils::AutoStretchSprite>();
  device.Step();
  const glm::vec3 scale = sprite.Rect().LocalScale();
  // An orthographic size of 5 is half the view height, so the view is 10 high and 10 * 1080 / 1920
  // = 5.625 wide. Divided by the sprite's size of 2 by 1, that gives scales of 2.8125 and 10. The
  // earlier scale of 7 is replaced, not multiplied, and the sprite's proportions are not kept.
  EXPECT_FLOAT_EQ(scale.x, 2.8125f);
  EXPECT_FLOAT_EQ(scale.y, 10);
  EXPECT_FLOAT_EQ(scale.z, 1);
}

TEST_F(SmallComponentsTest, TheSkyboxAngleFollowsTheGameClock) {
  auto skybox = std::make_shared<engine::Material>(nullptr);
  engine::RenderSettings::Of(runtime).skybox = skybox;
  auto& rotater = runtime.CreateObject("Sky").AddComponent<CorbelEngine::SkyboxRotater>();
  device.Run(2, 0.25);
  // Until it is toggled on, the component does not write the property at all, so the material does
  // not even have it.
  EXPECT_FALSE(skybox->HasFloat("_Rotation"));
  rotater.ToggleSkyboxRotation();
  device.Run(2, 0.25);
  // The device has now run for four seconds, two before the toggle and two after, and the angle
  // reads 4.
  EXPECT_NEAR(skybox->GetFloat("_Rotation"), 4, 1e-3f);
}

TEST_F(SmallComponentsTest, AutoRotateTurnsTheObjectOnScreen) {
  engine::GameObject& wheel = runtime.CreateObject("Wheel");
  auto& rotate = wheel.AddComponent<CorbelEngine::AutoRotate>();
  rotate.Set({0, 0, 30}, 2, true);
  device.Run(1, 0.25);
  // 30 about the z axis times a speed of 2 gives 60 after one second.
  EXPECT_NEAR(wheel.Rect().Rotation(), 60, 1e-2f);
}

TEST_F(SmallComponentsTest, TheBlendSentIsTheAmountBetweenTheLimits) {
  auto& effect = runtime.CreateObject("Camera").AddComponent<CorbelEngine::BlendingEffect>();
  engine::gfx::Bitmap frame(1, 1);
  engine::gfx::Bitmap out;
  EXPECT_FALSE(effect.OnRenderImage(frame, out));  // not ready: nothing to blend with
  auto texture = std::make_shared<engine::gfx::Bitmap>(1, 1);
  // OnRenderImage needs the textures and the shader; before they are set it returns false.
  effect.SetMainTexture(texture);
  effect.SetNormalTexture(texture);
  effect.SetShader(std::make_shared<engine::Shader>());
  effect.SetMinBlendingValue(0.2f);
  effect.SetMaxBlendingValue(0.6f);
  effect.SetAmount(0.5f);
  ASSERT_TRUE(effect.OnRenderImage(frame, out));
  // The amount is a position between the limits, not a value clamped to them: 0.2 + 0.5 * (0.6 -
  // 0.2) = 0.4.
  EXPECT_FLOAT_EQ(effect.GetMaterial()->GetFloat("_BlendAmount"), 0.4f);
  EXPECT_EQ(effect.GetMaterial()->GetTexture("_BlendTex"), texture);
  effect.SetAmount(1.5f);
  effect.OnRenderImage(frame, out);
  // An amount of 1.5 would reach 0.8 if carried on past the end, but the result stops at the upper
  // limit.
  EXPECT_FLOAT_EQ(effect.GetMaterial()->GetFloat("_BlendAmount"), 0.6f);
  effect.SetEdgeSharpness(0.3f);
  // 0.3 is raised to 1, so the getter may not return the value that was set.
  EXPECT_FLOAT_EQ(effect.EdgeSharpness(), 1);
}

TEST_F(SmallComponentsTest, TheHelperOpensLinksAndTheStorePage) {
  std::vector<std::string> opened;
  CorbelEngine::LinkOpening::Current().open = [&opened](std::string_view url) {
    opened.emplace_back(url);
    return true;
  };
  auto& helper = runtime.CreateObject("Helper").AddComponent<CorbelEngine::Helper>();
  helper.OpenUrl("https://tumbleyard.test/help");
  // The caller passes a bare package name and the helper puts the store address in front of it.
  helper.OpenAndroidMarketUrl("com.tumbleyard.game");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://tumbleyard.test/help",
                                              "https://play.google.com/store/apps/details?id=com.tumbleyard.game"}));
  // Quitting is a request noted by the runtime, so the test goes on and can read it.
  helper.Quit();
  EXPECT_TRUE(runtime.QuitRequested());
}

}  // namespace
