#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/console.h"
#include "engine/core/clock.h"
#include "engine/core/display.h"
#include "engine/core/http_transport.h"
#include "engine/core/runtime.h"
#include "engine/scene/template_expander.h"
#include "match/ui/game_shell.h"

namespace match_testing {

// The application as the screens see it: it remembers the sounds asked for, says whether the match
// screen is up, and keeps pictures by address.
class RecordingShell final : public Kestrune::Tumbleyard::UI::GameShell {
 public:
  void PlaySound(std::string_view key, bool loop) override { sounds.emplace_back(std::string(key), loop); }
  bool IsInLobby() const override { return inLobby; }
  engine::SpriteRef GetFromImageCache(std::string_view url) override;
  void AddToImageCache(std::string_view url, engine::SpriteRef sprite) override {
    images.emplace_back(std::string(url), std::move(sprite));
  }

  std::vector<std::pair<std::string, bool>> sounds;
  bool inLobby = true;
  std::vector<std::pair<std::string, engine::SpriteRef>> images;
};

// A current device for screen tests: a manual clock, a data folder of its own (the analytics go
// there), the engine's and the screens' component types, and the recording shell installed.
class ScreenTest : public ::testing::Test {
 protected:
  // The device's way to the network: none unless a test hands one in.
  explicit ScreenTest(std::shared_ptr<engine::HttpTransport> http = nullptr,
                      std::shared_ptr<engine::Display> display = nullptr);
  ~ScreenTest() override;

  engine::Runtime& runtime() { return *runtime_; }
  engine::ManualClock& clock() { return *clock_; }
  void Step(double seconds = 1.0 / 60.0);
  // Frames of 1/60 s until the clock has advanced by the total.
  void Run(double seconds);

  // A full-screen canvas at the roots of the active scene.
  engine::GameObject& MakeCanvas();
  // A template of assets/scenes built under the parent; fails the test when it cannot be built.
  engine::GameObject& Build(std::string_view templateName, engine::GameObject& parent,
                            const engine::TemplateArguments& arguments = {});

  // The analytics records written so far, the clients' start records left out.
  std::vector<nlohmann::json> Analytics() const;
  std::vector<std::string> ConsoleTexts(engine::ConsoleLevel level) const;

  RecordingShell shell;

 private:
  std::filesystem::path folder_;
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::Runtime::Scope> scope_;
};

}  // namespace match_testing
