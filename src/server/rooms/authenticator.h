#pragma once

#include <string>

namespace server::rooms {

// Checks the token a client signs in with: the backend issued it for that user and application.
class Authenticator {
 public:
  virtual ~Authenticator() = default;
  virtual bool Verify(const std::string& appId, const std::string& userId, const std::string& token) = 0;
};

}  // namespace server::rooms
