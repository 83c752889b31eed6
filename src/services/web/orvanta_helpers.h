#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Kestrune::ToolBox::Common::Utilities {

// Requests to the maker's bonus web service: a JSON object of texts posted to a named endpoint with the
// backend title id and the player's session ticket. The service decides every prize; this only asks.
class OrvantaHelpers {
 public:
  using Callback = std::function<void(const std::string& aEndpoint, bool aSuccess, const std::string& aData)>;

  static constexpr std::string_view BaseURL = "web.tumbleyard.test";
  static constexpr std::string_view BaseGame = "ludo";
  static constexpr std::string_view APIVersion = "v2";
  static constexpr std::string_view URLFormat = "https://{0}/{1}/api/{2}/{3}";
  static constexpr std::string_view HdrAcceptEncoding = "gzip";
  static constexpr std::string_view HdrContentType = "application/json; charset=UTF-8";
  static constexpr std::string_view ParamGameId = "game_id";
  static constexpr std::string_view ParamSessionTicket = "session_ticket";

  // One POST; the callback, when given, is answered exactly once, later, on the main thread (at once
  // for an empty endpoint).
  static void request(std::string_view aEndpoint, const std::map<std::string, std::string>* aData, Callback aCallback);

 private:
  static std::string _getEndpointURL(std::string_view aEndpoint);
};

}  // namespace Kestrune::ToolBox::Common::Utilities
