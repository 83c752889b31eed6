#pragma once

#include <string_view>
#include <vector>

#include "server/backend/backend.h"
#include "server/web/reel.h"
#include "server/web/web_reply.h"
#include "server/web/web_rules.h"

namespace server::web {

inline constexpr std::string_view kHost = "web.tumbleyard.test";
inline constexpr std::string_view kSpinPath = "/ludo/api/v2/spin";
inline constexpr std::string_view kBonusPath = "/ludo/api/v2/bonus";

// The bonus web service: a spin of the lucky reel and the social sign-in bonus, for the holder of a
// session ticket of the backend. Plain calls, any thread: each runs as the backend's one caller of
// the moment, on its accounts, balances and catalogue.
class WebService {
 public:
  WebService(backend::Backend& backend, WebRules rules);

  WebReply Handle(std::string_view method, std::string_view path, std::string_view body);
  const std::vector<Prize>& Reel() const { return reel_; }

 private:
  WebReply Route(backend::BackendContext& context, std::string_view path, std::string_view body);
  WebReply Spin(backend::BackendContext& context, const backend::Caller& caller);
  WebReply Bonus(backend::BackendContext& context, const backend::Caller& caller);

  backend::Backend& backend_;
  WebRules rules_;
  std::vector<Prize> reel_;
};

}  // namespace server::web
