#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/lobby/main_menu_ui.h"
#include "app/register_game_types.h"
#include "app/signin/login_screen_ui.h"
#include "engine/assets/console.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_test_device.h"
#include "flaky_http.h"
#include "match/ui/back_button_handler.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_base.h"
#include "match/ui/ui_controller.h"
#include "support/stand_in/stand_in_world.h"

namespace {

using Kestrune::Tumbleyard::UI::BackButtonHandler;
using Kestrune::Tumbleyard::UI::UIController;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// Texts a player might type: plain, long, right to left, emoji, markup, and bytes that are no UTF-8.
const std::array<std::string, 8> kTyped{"ann",
                                        std::string(300, 'w'),
                                        "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7",
                                        "\xf0\x9f\x8e\xb2\xf0\x9f\x91\x8d",
                                        "<b>&amp;</b>",
                                        "%s%n{0}",
                                        "\xff\xfe\xc3",
                                        "1234567"};

// The whole game on a screen that takes taps, against the stand-in services, with a player who taps,
// types and presses back at random while the services go away now and then. Each run is one seed;
// TUMBLEYARD_RANDOM_PLAYER_SEED and _ROUNDS pick another or a longer one, _TRACE=1 shows every step.
class RandomPlayer : public ::testing::Test {
 protected:
  RandomPlayer() : random_(static_cast<std::uint64_t>(FromEnvironment("TUMBLEYARD_RANDOM_PLAYER_SEED", 1))) {
    std::filesystem::create_directories(folder_);
    Open();
  }
  ~RandomPlayer() override {
    Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void Open() {
    engine::World outside;
    outside.clock = clock_;
    outside.display = display_;
    outside.dataFolder = folder_;
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) outside.assetsFolder = assets;
    world_.Attach(outside);
    http_ = std::make_shared<app_testing::FlakyHttp>(outside.http);
    outside.http = http_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(outside));
    scope_ = std::make_unique<engine::Runtime::Scope>(*runtime_);
    if (trace_) runtime_->Local<engine::Console>().SetEcho(true);
    http_->SetDown(down_);
    testing_support::StandInWorld::SetRoomsReachable(runtime_->GetWorld(), !down_);
    app::RegisterGameTypes(runtime_->Types());
    std::string error;
    ASSERT_TRUE(runtime_->Local<engine::SceneLibrary>().LoadScene("Start", &error)) << error;
  }
  void Close() {
    scope_.reset();
    runtime_.reset();
  }

  void Step() {
    // The main scene is read on a thread of its own: its reading takes real time, not game time.
    if (runtime_->Local<engine::SceneLibrary>().Loading()) {
      runtime_->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    clock_->Advance(1.0 / 60);
    runtime_->Frame();
    Weather();
    // A player who left the game opens it again.
    if (runtime_->QuitRequested()) {
      Note("the game quit; opened again");
      Close();
      Open();
    }
  }
  void Steps(int frames) {
    for (int frame = 0; frame < frames; ++frame) Step();
  }

  // Now and then the services stop answering for some seconds, rooms and all.
  void Weather() {
    const double now = clock_->Seconds();
    if (now < nextChange_) return;
    down_ = !down_;
    http_->SetDown(down_);
    testing_support::StandInWorld::SetRoomsReachable(runtime_->GetWorld(), !down_);
    if (down_) world_.SeverRoomLink(runtime_->GetWorld());
    Note(down_ ? "the services go down" : "the services answer");
    nextChange_ = now + std::uniform_real_distribution<double>(down_ ? 2 : 5, down_ ? 12 : 30)(random_);
  }

  std::vector<engine::GameObject*> TappableButtons(engine::GameObject* within = nullptr) {
    std::vector<engine::GameObject*> found;
    const auto collect = [&found](const engine::GameObject& root) {
      for (auto* button : root.GetComponentsInChildren<engine::ui::Button>()) {
        if (button->Owner().ActiveInHierarchy() && button->IsInteractable()) found.push_back(&button->Owner());
      }
    };
    if (within != nullptr) {
      collect(*within);
      return found;
    }
    for (engine::Scene* scene : runtime_->LoadedScenes()) {
      for (std::size_t root = 0; root < scene->RootCount(); ++root) collect(scene->Root(root));
    }
    return found;
  }
  glm::vec2 PixelOf(glm::vec2 canvasPoint) const {
    return runtime_->CanvasOrigin() + canvasPoint * runtime_->PixelsPerUnit();
  }
  void Queue(engine::InputEvent event) { display_->Queue(std::move(event)); }
  void TapAt(glm::vec2 pixel) {
    Queue(engine::PointerDown{pixel});
    Queue(engine::PointerUp{pixel});
  }
  bool TapOneOf(const std::vector<engine::GameObject*>& buttons) {
    if (buttons.empty()) return false;
    engine::GameObject* button = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
    Note("tap " + button->Name());
    TapAt(PixelOf(button->Rect().WorldBounds().Center()));
    return true;
  }
  void PressBack() {
    Note("back");
    Queue(engine::KeyDown{engine::Key::Back});
  }

  // One thing a player does, then a moment of looking at what it did.
  void Act() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (display_->textInput && roll < 30) {
      const std::string& text = kTyped[std::uniform_int_distribution<std::size_t>(0, kTyped.size() - 1)(random_)];
      Note("type " + std::to_string(text.size()) + " bytes");
      Queue(engine::TextInput{text});
      if (roll < 10) Queue(engine::KeyDown{engine::Key::Enter});
      if (roll >= 25) Queue(engine::KeyDown{engine::Key::Backspace});
    } else if (roll < 12) {
      PressBack();
    } else if (roll < 20) {
      const glm::vec2 size = display_->size;
      const glm::vec2 at{std::uniform_real_distribution<float>(0, size.x)(random_),
                         std::uniform_real_distribution<float>(0, size.y)(random_)};
      Note(fmt::format("tap at {:.0f},{:.0f}", at.x, at.y));
      TapAt(at);
    } else if (roll < 24) {
      const glm::vec2 from{display_->size.x / 2.0f, display_->size.y * 0.7f};
      Note("swipe up");
      Queue(engine::PointerDown{from});
      Queue(engine::PointerMove{from - glm::vec2(0, 200)});
      Queue(engine::PointerUp{from - glm::vec2(0, 400)});
    } else {
      TapOneOf(TappableButtons());
    }
    Steps(std::uniform_int_distribution<int>(4, 80)(random_));
  }

  // Looked up, not asked for: asking would make the game's screen registry before the game does.
  Kestrune::Tumbleyard::UI::MessageDialog* Message() const {
    auto* registry = runtime_->FindObjectOfType<UIController>(true);
    return registry != nullptr ? registry->MessageDialog() : nullptr;
  }
  bool MessageShown() const { return Message() != nullptr && Message()->IsShown(); }
  // The lobby or the login screen with nothing over it: where a player who wants to start again stands.
  bool AtRest() {
    auto* lobby = runtime_->FindObjectOfType<app::MainMenuUI>(true);
    auto* login = runtime_->FindObjectOfType<app::LoginScreenUI>(true);
    if (MessageShown()) return false;
    const auto& stack = BackButtonHandler::WidgetList();
    for (const auto& widget : stack) {
      if (widget && widget.Get() != lobby && widget.Get() != login && widget->IsShown()) return false;
    }
    return (lobby != nullptr && lobby->IsShown()) || (login != nullptr && login->IsShown());
  }
  // With the services back, a player who only wants out: back, or a tap on a button of what is on top.
  // A message is answered with one of its buttons, as a player reads it: its back key gives the
  // default answer, which on the match's question whether to leave is to stay, and a player who
  // pressed back or a random button there now and then stayed in the match through every try.
  bool FindsTheWayBack() {
    http_->SetDown(false);
    testing_support::StandInWorld::SetRoomsReachable(runtime_->GetWorld(), true);
    down_ = false;
    nextChange_ = clock_->Seconds() + 3600;
    Steps(120);
    for (int attempt = 0; attempt < 60; ++attempt) {
      if (AtRest()) return true;
      const auto& stack = BackButtonHandler::WidgetList();
      engine::GameObject* top = !stack.empty() && stack.back() ? &stack.back()->Owner() : nullptr;
      const bool answers = top != nullptr && stack.back().Get() == Message();
      const bool taps = top != nullptr && (answers || std::bernoulli_distribution(0.5)(random_));
      if (!taps || !TapOneOf(TappableButtons(top))) PressBack();
      Steps(90);
    }
    return AtRest();
  }
  // What stands on top, for a player who could not get back.
  std::string Top() const {
    const auto& stack = BackButtonHandler::WidgetList();
    std::string all;
    for (const auto& widget : stack) all += (widget ? widget->Owner().Name() : "(gone)") + " ";
    if (MessageShown()) all += "; a message is shown";
    all += "; scenes:";
    for (engine::Scene* scene : runtime_->LoadedScenes()) all += " " + scene->Name();
    all += "; shown:";
    for (auto* screen : runtime_->FindObjectsOfType<Kestrune::Tumbleyard::UI::UIBase>(true)) {
      if (screen->IsShown()) all += " " + screen->Owner().Name();
    }
    return all;
  }

  void Note(std::string what) {
    recent_.push_back(fmt::format("{:.1f} s: {}", clock_->Seconds(), std::move(what)));
    if (trace_) std::cerr << recent_.back() << "   [" << Top() << "]\n";
    if (recent_.size() > 40) recent_.pop_front();
  }
  std::string Recent() const {
    std::string all;
    for (const std::string& line : recent_) all += line + "\n";
    return all;
  }

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("random-player-" + std::to_string(::getpid()));
  testing_support::StandInWorld world_;
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::shared_ptr<ui_testing::RecordingDisplay> display_ = std::make_shared<ui_testing::RecordingDisplay>();
  std::shared_ptr<app_testing::FlakyHttp> http_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::Runtime::Scope> scope_;
  std::mt19937_64 random_;
  bool down_ = false;
  double nextChange_ = 20;  // the first start is given the chance to reach the lobby
  std::deque<std::string> recent_;
  bool trace_ = FromEnvironment("TUMBLEYARD_RANDOM_PLAYER_TRACE", 0) != 0;  // every step to the error stream

 protected:
  void Wander(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (int action = 0; action < 150; ++action) Act();
      ASSERT_TRUE(FindsTheWayBack()) << "round " << round << ", on the back stack: " << Top()
                                     << "\nthe last things done:\n"
                                     << Recent();
    }
  }
  // The first screen that takes taps, within real time: the main scene is read on a thread.
  bool ReachesTheLogin() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < until) {
      auto* login = runtime_->FindObjectOfType<app::LoginScreenUI>(true);
      if (login != nullptr && login->IsShown()) return true;
      Step();
    }
    return false;
  }
};

// In the sanitizer build seeds 1 to 76 each found their way back, and 1 to 4 over eight rounds as well;
// TUMBLEYARD_RANDOM_PLAYER_SEED picks another.
TEST_F(RandomPlayer, TapsTypesAndBacksNeitherCrashTheGameNorLeaveThePlayerBehindAnOverlay) {
  ASSERT_TRUE(ReachesTheLogin());
  Wander(FromEnvironment("TUMBLEYARD_RANDOM_PLAYER_ROUNDS", 2));
}

// Taps from the very first frame, while the start-up still runs. Which seeds strand the player depends
// on timing as well, since the main scene is read on a thread. In the sanitizer build seeds 1 to 110
// each found their way back, and 1 to 4 over eight rounds as well, in one run each.
TEST_F(RandomPlayer, TapsFromTheFirstFrameOnNeverStrandThePlayer) {
  Wander(FromEnvironment("TUMBLEYARD_RANDOM_PLAYER_ROUNDS", 2));
}

}  // namespace
