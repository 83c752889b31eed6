#pragma once

#include <memory>
#include <string>

#include "gameplay/rules/application.h"
#include "gameplay/seats/local_account.h"
#include "platform/backend/backend_client.h"

namespace gameplay_testing {

namespace lg = Kestrune::Ludo::Gameplay;

// A device's player, signed in for real at the backend with a device identity; it asks the backend for
// each realtime token.
class BackendAccount : public lg::ILocalAccount {
 public:
  BackendAccount(engine::HttpTransport& http, std::string deviceId, std::string nickname);

  // Signs in; the answer comes as the device runs.
  void SignIn();
  bool SignedIn() const { return !_id.empty(); }

  std::string Id() const override { return _id; }
  std::string Nickname() const override { return _nickname; }
  std::string Avatar() const override { return {}; }
  void getPhotonToken(const std::string& aAppId, TokenCallback aCallback) override;

 private:
  std::unique_ptr<platform::backend::BackendClient> _client;
  std::string _deviceId;
  std::string _nickname;
  std::string _id;
};

// The application as the rules read it: the mode of the match and the chosen character.
class TestApplication : public lg::IApplication {
 public:
  explicit TestApplication(lg::MatchMode mode, std::int16_t tokenType = 3) : _mode(mode), _tokenType(tokenType) {}
  lg::MatchMode CurrentGameType() const override { return _mode; }
  std::int16_t SettingsTokenType() const override { return _tokenType; }

 private:
  lg::MatchMode _mode;
  std::int16_t _tokenType;
};

}  // namespace gameplay_testing
