/*
 * Ties the application's parts to the engine's lifecycle. Awake publishes Game and some of its
 * members to the match and UI layers as raw pointers, and OnDestroy withdraws the host, shell and
 * link registrations. initialize starts the start-up pipeline and connects the screens' buttons to
 * the classes Game owns. Delayed work runs as routines started on Game.
 */
#include "app/game/game.h"

#include <utility>

#include "app/game/click_report.h"
#include "app/launch/region.h"
#include "app/signin/login_screen_ui.h"
#include "app/sound/bg_music.h"
#include "app/themes/backgrounds.h"
#include "engine/core/runtime.h"
#include "gameplay/engine/gameplay_manager.h"
#include "match/ui/back_button_handler.h"
#include "match/ui/ui_controller.h"
#include "platform/device/link_opener.h"
#include "platform/device/outside_screens.h"
#include "services/account/account_manager.h"
#include "services/notifications/push_notification_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::ToolBox::Common::Utilities::Logger::LogLevel;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;

// Parameters are taken by value so that the coroutine's frame owns the action; a reference could
// dangle once After has returned.
engine::Routine WaitThen(double seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  action();
}

// The condition is tested before the first wait, so one that already holds runs the action without
// waiting for a frame's end.
engine::Routine WaitUntilThen(std::function<bool()> condition, std::function<void()> action) {
  while (!condition()) co_await engine::EndOfFrame();
  action();
}

}  // namespace

Game::~Game() = default;

void Game::Awake() {
  SingletonBehaviour::Awake();
#ifdef NDEBUG
  Log::setLogLevel(LogLevel::QUIET);
#else
  Log::setLogLevel(LogLevel::VERBOSE);
#endif
  UIController::Instance();
  GameShell::Install(GetRuntime(), *this);
  Kestrune::Ludo::Gameplay::ApplicationLink::Set(this);
  // The registry gets the address of a member, which is valid only as long as this Game; OnDestroy
  // has to clear it.
  Kestrune::Tumbleyard::MatchHost::Register(GetRuntime(), &_match);
  Kestrune::Tumbleyard::RegisterNotificationApplication(_privateTables, *this);
  Kestrune::Tumbleyard::UI::PawnHost::Register(GetRuntime(), &_pawnLooks);
}

void Game::OnDestroy() {
  // Clears a slot only if it still points at this Game's own member, so a host registered by
  // someone else since then is kept.
  if (Kestrune::Tumbleyard::MatchHost::Of(GetRuntime()) == &_match) {
    Kestrune::Tumbleyard::MatchHost::Register(GetRuntime(), nullptr);
  }
  if (Kestrune::Tumbleyard::UI::PawnHost::Of(GetRuntime()) == &_pawnLooks) {
    Kestrune::Tumbleyard::UI::PawnHost::Register(GetRuntime(), nullptr);
  }
  GameShell::Uninstall(GetRuntime(), *this);
  if (Kestrune::Ludo::Gameplay::ApplicationLink::Get() == this) Kestrune::Ludo::Gameplay::ApplicationLink::Set(nullptr);
}

void Game::initialize() {
  SingletonBehaviour::initialize();
  // Notifications go straight to the private tables, whose answer is returned to the manager. The
  // hook is set before start-up begins.
  Kestrune::Tumbleyard::PushNotificationManager::onPushNotificationRecieved() =
      [this](Kestrune::Tumbleyard::NotificationList& entries) {
        return _privateTables.onPushNotificationRecieved(entries);
      };
  _startup.Start();
  _RegisterUICallbacks();
  _purchases.Install();
  _countries.LoadCountryData();
  Kestrune::Ludo::Gameplay::GameplayManager::initializeGlobal();
}

void Game::_RegisterUICallbacks() {
  using Kestrune::ToolBox::Accounts::AccountType;
  // A missing login screen skips only its own two buttons; the registrations after it still run.
  if (auto* login = UIController::Instance().LoginScreen<LoginScreenUI>()) {
    login->SetOnClickGuestLoginCallback([this] {
      ReportClick("login-guest", "user-click:login-guest");
      // The guest button signs in with the GOOGLEPLAY account type, although its click is reported
      // as a guest login.
      _signIn.PerformLogin(AccountType::GOOGLEPLAY);
    });
    login->SetOnClickFacebookLoginCallback([this] {
      ReportClick("login-facebook", "user-click:login-facebook");
      _signIn.PerformLogin(AccountType::FACEBOOK);
    });
  }
  _RegisterMenuCallbacks();
  _privateTables.RegisterUICallbacks();
  _RegisterShopCallbacks();
  _RegisterProfileCallbacks();
  _rewardedVideo.Listen();
}

// One press has one taker: when CancelTop returns true, the key goes no further and the game's own
// screens do not react as well.
void Game::Update() {
  if (!GetRuntime().GetInput().KeyDown(engine::Key::Back)) return;
  // An outside party's screen over the game takes the key first, as a system dialog would.
  if (GetRuntime().Local<platform::OutsideScreens>().CancelTop()) return;
  Kestrune::Tumbleyard::UI::BackButtonHandler::ProcessBackKey();
}

void Game::OnApplicationFocus(bool focused) { _signIn.OnApplicationFocus(focused); }

void Game::OnApplicationQuit() {
  auto* lobby = UIController::Instance().ScreenAt(ScreenSlot::MainMenu);
  if (lobby != nullptr && lobby->IsShown()) lobby->Hide();
}

void Game::PlayInGameMusic() { BGMusic::Instance().PlayInGameBGMusic(); }

// Whatever is not a shown match screen counts as the lobby, even when that screen does not exist
// yet.
bool Game::IsInLobby() const {
  auto* match = UIController::Instance().ScreenAt(ScreenSlot::InGameUI);
  return match == nullptr || !match->IsShown();
}

std::string Game::GetPhotonRegionFromPlayerRegion() const {
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  // Without a loaded config there is no region table to look the country up in, so the default
  // region stands in.
  if (!config) return std::string(kDefaultRegion);
  return RegionForCountry(Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Country(), config->Regions);
}

std::string Game::BackgroundFor(std::string_view prefix) const {
  // Theme ids start at 1; the initial 0 gives an empty string and no URL is built.
  return _themeID > 0 ? Backgrounds::_getBGURL(prefix, _themeID) : std::string();
}

void Game::After(double seconds, std::function<void()> action) { StartRoutine(WaitThen(seconds, std::move(action))); }

void Game::WhenThen(std::function<bool()> condition, std::function<void()> action) {
  StartRoutine(WaitUntilThen(std::move(condition), std::move(action)));
}

void Game::_openInStore() const {
  // The market scheme opens the store app at the page of this application id.
  platform::device::OpenLink("market://details?id=" + GetRuntime().GetWorld().applicationId);
}

void Game::_quitGame() const { GetRuntime().RequestQuit(); }

}  // namespace app
