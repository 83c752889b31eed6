/*
 * Runs the scene's lifecycle around one match engine at a time. A successful sign-in enables the
 * connect button, which opens a match or shuts the current one down, depending on whether
 * _gameplay is set. Ending a match moves its engine to _retired, and Update destroys it there. The
 * labels are redrawn from the local seat's state.
 */
#include "devscenes/staging_photon.h"

#include <nlohmann/json.hpp>

#include "services/account/account_manager.h"
#include "toolbox/logging/log.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::Tumbleyard::Staging {

namespace {

using ToolBox::Accounts::AccountManager;
using ToolBox::Accounts::AccountType;
using ToolBox::Accounts::ReturnCode;
using ToolBox::Common::Utilities::Logger::Log;
using ToolBox::Common::Utilities::Logger::LogLevel;

constexpr std::int32_t kBet = 500;
constexpr std::uint8_t kSeats = 2;
constexpr const char* kRegion = "in";

// The first matching question wins, and a token that is neither home, on the path nor on the home
// path counts as "Base".
std::string TokenState(const lg::Player& aPlayer, int aToken) {
  if (lg::GameplayManager::isTokenAtHome(aPlayer, aToken)) return "Home";
  if (lg::GameplayManager::isTokenOnPath(aPlayer, aToken)) return "Path";
  if (lg::GameplayManager::isTokenOnHomePath(aPlayer, aToken)) return "HomePath";
  return "Base";
}

}  // namespace

void StagingPhoton::Describe(engine::TypeBuilder<StagingPhoton>& type) {
  type.Field("ButtonLogin", &StagingPhoton::ButtonLogin)
      .Field("ButtonPhoton", &StagingPhoton::ButtonPhoton)
      .Field("Status", &StagingPhoton::Status)
      .Field("MainPlayer", &StagingPhoton::MainPlayer)
      .Field("MainPlayerTokenList", &StagingPhoton::MainPlayerTokenList)
      .Handler("onLogin", &StagingPhoton::onLogin)
      .Handler("onConnect", &StagingPhoton::onConnect)
      .Handler("onAddBot", &StagingPhoton::onAddBot);
}

void StagingPhoton::Awake() {
  Log::setLogLevel(LogLevel::VERBOSE);
  Log::enableImmediateMode(true);
  lg::GameplayManager::initializeGlobal();
}

void StagingPhoton::Start() {
  if (ButtonLogin) {
    if (auto* label = ButtonLogin->Owner().GetComponentInChildren<engine::ui::Label>()) label->SetText("Google Play");
  }
  StartRoutine(_waitForAccounts());
}

engine::Routine StagingPhoton::_waitForAccounts() {
  _setStatus("Initializing...");
  if (ButtonLogin) ButtonLogin->SetInteractable(false);
  if (ButtonPhoton) ButtonPhoton->SetInteractable(false);
  co_await engine::Until([] { return AccountManager::IsReady(); });
  _setStatus("Ready!");
  // Only the login button opens here; ButtonPhoton stays disabled until a sign-in succeeds.
  if (ButtonLogin) ButtonLogin->SetInteractable(true);
}

void StagingPhoton::onLogin() {
  // A new attempt withdraws the connect button first, so a failed login after a successful one
  // leaves it disabled.
  if (ButtonPhoton) ButtonPhoton->SetInteractable(false);
  if (!AccountManager::IsReady()) {
    _setStatus("Not Ready!");
    return;
  }
  _setStatus(toolkit::Format("Logging in => {0}...", AccountType::GOOGLEPLAY));
  engine::Handle<StagingPhoton> self(this);
  AccountManager::login(AccountType::GOOGLEPLAY, [self](ReturnCode code) {
    if (!self) return;
    if (code != ReturnCode::OK) {
      self->_setStatus(std::string(ToolBox::Accounts::ReturnCodeName(code)));
      return;
    }
    AccountManager::refreshFriendList(
        [](ReturnCode result, std::int32_t current, std::int32_t total, const std::string& friendId) {
          if (result == ReturnCode::OK) Log::Debug("FRIEND ADDED => {0} of {1} => {2}", current, total, friendId);
        });
    self->_setStatus(AccountManager::LocalPlayer().Nickname());
    if (self->ButtonPhoton) self->ButtonPhoton->SetInteractable(true);
  });
}

void StagingPhoton::onConnect() {
  // _gameplay is not released here: the shutdown handler does that through _forgetMatch, so the
  // pointer stays valid during the shutdown call.
  if (_gameplay) {
    _setStatus("Disconnecting...");
    _cancelDecision();
    _gameplay->shutdown();
    return;
  }
  _setStatus("Connecting...");
  _openMatch();
}

void StagingPhoton::onAddBot() {
  if (_gameplay && _gameplay->IsConnected()) _gameplay->addBot();
}

void StagingPhoton::_openMatch() {
  _account.Register();
  _gameplay = std::make_unique<lg::GameplayManager>(this, lg::GameType::Master, kSeats, kBet, true, kRegion);
  // The board asks for the seats through a raw engine pointer, which is why _forgetMatch replaces
  // this function when the match ends.
  _board.SetSeats([gameplay = _gameplay.get()] { return gameplay->Players(); });
  // The handlers must be in place before initialize, or events raised during that call would be
  // missed.
  _subscribe();
  _gameplay->initialize(std::string());
}

void StagingPhoton::_forgetMatch() {
  _cancelDecision();
  _subscriptions.clear();
  // Moves noted but not yet checked for kills belong to the old match and must not reach the next
  // one.
  _movedTokens.clear();
  _board.SetSeats({});
  // The engine may be raising the very event that ends it: it is let go on the next frame.
  if (_gameplay) _retired.push_back(std::move(_gameplay));
}

// Retired engines are destroyed here, outside the event handlers that retired them.
void StagingPhoton::Update() {
  _askForKills();
  _retired.clear();
}

void StagingPhoton::OnApplicationQuit() {
  if (!_gameplay) return;
  _cancelDecision();
  _gameplay->shutdown();
}

// The timer and the subscriptions go first, so neither can call into the scene while the engines
// are being destroyed. The account is unregistered only after both current and retired engines are
// gone.
void StagingPhoton::OnDestroy() {
  _cancelDecision();
  _subscriptions.clear();
  _gameplay.reset();
  _retired.clear();
  _account.Unregister();
}

bool StagingPhoton::_isLocalSeat(const lg::Player& aPlayer) const {
  // Seats are compared by address, not by ID; without a match no seat is local.
  return _gameplay && _gameplay->LocalPlayer().get() == &aPlayer;
}

void StagingPhoton::_setStatus(const std::string& aText) {
  if (Status) Status->SetText(aText);
}

void StagingPhoton::_setConnectLabel(std::string_view aText) {
  if (!ButtonPhoton) return;
  if (auto* label = ButtonPhoton->Owner().GetComponentInChildren<engine::ui::Label>())
    label->SetText(std::string(aText));
}

void StagingPhoton::_updateLabels() {
  if (!_gameplay) return;
  const lg::Player& seat = *_gameplay->LocalPlayer();
  if (MainPlayer) {
    // Rolls of 6 and 3 with one kill read "dice=[6,3] kills=1" after the nickname.
    MainPlayer->SetText(toolkit::Format("{0} dice={1} kills={2}", seat.Nickname(),
                                        nlohmann::json(seat.DiceRolls()).dump(), seat.Kills()));
  }
  const std::vector<std::int32_t> tokens = seat.Tokens();
  // The shorter list sets the limit: three labels and four tokens fill three labels. Token 2 at
  // position 17 on the path reads "Token 2 => 17 (Path)".
  for (std::size_t t = 0; t < MainPlayerTokenList.size() && t < tokens.size(); ++t) {
    if (!MainPlayerTokenList[t]) continue;
    MainPlayerTokenList[t]->SetText(toolkit::Format("Token {0} => {1} ({2})", static_cast<int>(t), tokens[t],
                                                    TokenState(seat, static_cast<int>(t))));
  }
}

}  // namespace Kestrune::Tumbleyard::Staging
