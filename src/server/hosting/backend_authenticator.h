#pragma once

#include "server/backend/backend.h"
#include "server/rooms/authenticator.h"

namespace server::hosting {

// The rooms take a client only with a realtime token that the backend issued to that account.
class BackendAuthenticator : public rooms::Authenticator {
 public:
  explicit BackendAuthenticator(backend::Backend& backend) : backend_(backend) {}
  bool Verify(const std::string& appId, const std::string& userId, const std::string& token) override {
    return backend_.VerifyRealtimeToken(appId, userId, token);
  }

 private:
  backend::Backend& backend_;
};

}  // namespace server::hosting
