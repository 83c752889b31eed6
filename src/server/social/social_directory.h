#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/backend/backend.h"
#include "server/social/social_users.h"

namespace server::social {

inline constexpr std::string_view kHost = "social.tumbleyard.test";

struct SocialReply {
  int status = 200;
  std::string body;
  std::string location;  // where a redirect leads
};

using QueryParams = std::map<std::string, std::string, std::less<>>;

// The social network's directory: a member joins with the secret their device keeps as the access
// token and a first name, reads profiles, sees every other member as a friend, and sends app
// requests and posts. Plain calls, any thread: each runs as the backend's one caller of the moment.
class SocialDirectory {
 public:
  explicit SocialDirectory(backend::Backend& backend);

  // The path is "/<version>/<node>[/<edge>]"; "me" names the token's member.
  SocialReply Handle(std::string_view method, std::string_view path, std::string_view query,
                     std::string_view authorization, std::string_view body);
  // Whether the token is the one of that member. For the backend's social sign-in, which already
  // holds the backend as its caller.
  bool Verify(std::string_view socialId, std::string_view accessToken);

 private:
  SocialReply Route(backend::BackendContext& context, const SocialUser& caller, std::string_view method,
                    std::string_view node, std::string_view edge, const QueryParams& params, std::string_view body);
  SocialReply Login(backend::BackendContext& context, std::string_view token, std::string_view body);
  SocialReply Picture(std::string_view node);
  SocialReply Friends(const SocialUser& caller, const QueryParams& params);
  SocialReply Request(backend::BackendContext& context, const SocialUser& caller, std::string_view body);

  backend::Backend& backend_;
  std::optional<SocialUsers> users_;
};

}  // namespace server::social
