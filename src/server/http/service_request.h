#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace server::http {

// One request to the services, as it arrives over HTTPS or, in tests, as a direct call.
struct ServiceRequest {
  std::string host;  // lower case, without a port
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  // What follows the "?", as sent. Initialised, so that brace lists without it stay complete.
  std::string query = {};

  std::string Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
  }
};

struct ServiceReply {
  int status = 404;
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace server::http
