#pragma once

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace platform::games {

// The games account as the platform shows it. The stand-in knows no name or picture, so the caller's
// own defaults apply.
struct GamesUser {
  std::string id;
  std::string userName;
  std::string avatarUrl;
};

// The phone platform's games sign-in, as this device has it: always installed, and it signs in at
// once as this device (the user id is the device identity). The server code is this device's kept
// secret, which the backend checks on every games sign-in.
class GamesSignIn {
 public:
  using AuthenticateCallback = std::function<void(bool success, const std::string& error)>;
  using ServerCodeCallback = std::function<void(const std::string& code)>;

  explicit GamesSignIn(engine::Runtime& runtime);

  static bool Installed() { return true; }
  bool Authenticated() const { return authenticated_; }
  // Answers before it returns. Fails only when the device has nowhere to keep its identity.
  void Authenticate(const AuthenticateCallback& callback);
  // Empty until authenticated.
  const GamesUser& LocalUser() const { return user_; }

  // The server code at once; empty when not authenticated or when no secret can be kept.
  std::string ServerAuthCode() const;
  // Another server code, authenticating first when needed; answers before it returns.
  void RequestServerAuthCode(const ServerCodeCallback& callback);

 private:
  engine::Runtime& runtime_;
  GamesUser user_;
  bool authenticated_ = false;
};

}  // namespace platform::games
