// HTTP requests as the stand-in services receive them, whatever their host, path, headers and body.
// The input is a request in text: "METHOD HOST PATH[?QUERY]", header lines "name: value", an empty
// line, the body. "$TICKET" anywhere stands for the session ticket of a player signed in beforehand,
// so that the fuzzer reaches the calls behind a sign-in.
#include <memory>

#include <nlohmann/json.hpp>

#include "fuzz/reader.h"
#include "support/stand_in/stand_in_world.h"

namespace fuzzing {
namespace {

namespace http = server::http;

// Cuts the first line off the front of text, so repeated calls walk through the request. Without a
// line break the whole text is the line and nothing remains; the next call then returns an empty
// line, which also ends the header loop in RequestOf.
std::string Line(std::string& text) {
  std::size_t end = text.find('\n');
  std::string line = text.substr(0, end);
  text.erase(0, end == std::string::npos ? text.size() : end + 1);
  // Dropped before the caller tests for an empty line, so a blank line ending in CR LF closes the
  // headers too.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the pattern is not
  // replaced again and the loop ends.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Takes any text: a missing part is left empty rather than refused, so malformed requests still
// reach the services. The ticket goes in before the text is split, which makes it work in the
// path, the headers and the body alike.
http::ServiceRequest RequestOf(std::string text, const std::string& ticket) {
  ReplaceAll(text, "$TICKET", ticket);
  http::ServiceRequest request;
  std::string first = Line(text);
  std::size_t space = first.find(' ');
  request.method = first.substr(0, space);
  first.erase(0, space == std::string::npos ? first.size() : space + 1);
  space = first.find(' ');
  request.host = first.substr(0, space);
  // Everything behind the second space, further spaces included, is the target.
  std::string target = space == std::string::npos ? std::string() : first.substr(space + 1);
  std::size_t question = target.find('?');
  request.path = target.substr(0, question);
  // "/v2.11/me?access_token=a" gives the path "/v2.11/me" and the query "access_token=a".
  if (question != std::string::npos) request.query = target.substr(question + 1);
  for (std::string header = Line(text); !header.empty(); header = Line(text)) {
    std::size_t colon = header.find(": ");
    // A line without a colon and a space is skipped, but the headers go on after it; when a name
    // repeats, the last value stays.
    if (colon == std::string::npos) continue;
    request.headers[header.substr(0, colon)] = header.substr(colon + 2);
  }
  // Line has eaten the empty line by now, so what is left is the body with its own line breaks
  // untouched.
  request.body = std::move(text);
  return request;
}

// Keeps the world together with a ticket it issued itself. The world is a member, so it is ready
// before the constructor's body signs the player in.
struct Services {
  testing_support::StandInWorld world;
  std::string ticket;

  Services() {
    nlohmann::json login{{"TitleId", "tumbleyard"}, {"CustomId", "fuzz-player"}, {"CreateAccount", true}};
    http::ServiceReply reply =
        world.Answer({"tumbleyard.tumbleyard.test", "POST", "/Client/LoginWithCustomID", {}, login.dump()});
    // A reply whose Data lacks the ticket gives an empty string, and the check below stops the run
    // at once instead of fuzzing on without a sign-in.
    ticket = nlohmann::json::parse(reply.body)["Data"].value("SessionTicket", "");
    Expect(!ticket.empty(), "the fuzzing player signs in");
  }
};

void ReadHttpRequest(std::span<const std::uint8_t> bytes) {
  // One world for the whole run: making one opens a database, which would slow the fuzzer tenfold.
  static Services services;
  // The world is not reset between inputs, so a request can meet what earlier ones left behind,
  // and an input replayed alone may be answered differently.
  http::ServiceReply reply = services.world.Answer(RequestOf({bytes.begin(), bytes.end()}, services.ticket));
  Expect(reply.status >= 100 && reply.status <= 599, "a reply carries an HTTP status");
}

std::vector<std::string> HttpSeeds() {
  const std::string backend = "POST tumbleyard.tumbleyard.test ";
  // The first line break ends the request line and the last two end the headers, so a body can
  // follow directly. The placeholder stays in the seed because the ticket is known only once the
  // services run.
  const std::string signedIn = "\nx-authentication: $TICKET\n\n";
  return {
      backend + "/Client/LoginWithCustomID\n\n{\"TitleId\":\"tumbleyard\",\"CustomId\":\"c1\",\"CreateAccount\":true}",
      backend +
          "/Client/LoginWithDevice\n\n{\"TitleId\":\"tumbleyard\",\"DeviceId\":\"d1\",\"DeviceModel\":\"m\","
          "\"OS\":\"linux\",\"CreateAccount\":true}",
      backend + "/Client/UpdateUserData" + signedIn +
          "{\"Data\":{\"a\":\"1\"},\"KeysToRemove\":[\"b\"],\"Permission\":\"Public\"}",
      backend + "/Client/GetUserReadOnlyData" + signedIn + "{\"Keys\":[\"Coins\"]}",
      backend + "/Client/GetUserInventory" + signedIn + "{}",
      backend + "/Client/GetPlayerProfile" + signedIn + "{\"PlayerId\":\"x\"}",
      backend + "/Client/GetFriendsList" + signedIn + "{\"IncludeSocialFriends\":true}",
      backend + "/Client/AddFriend" + signedIn + "{\"FriendPlayerId\":\"x\"}",
      backend + "/Client/GetCatalogItems" + signedIn + "{\"CatalogVersion\":\"main\"}",
      backend + "/Client/PurchaseItem" + signedIn +
          "{\"CatalogVersion\":\"main\",\"ItemId\":\"gems-1\",\"Price\":1,"
          "\"VirtualCurrency\":\"GE\"}",
      backend + "/Client/UpdateDisplayName" + signedIn + "{\"DisplayName\":\"Fuzzy\"}",
      backend + "/Client/GetPhotonAuthenticationToken" + signedIn + "{\"PhotonApplicationId\":\"app\"}",
      "GET content.tumbleyard.test /config.json\n\n",
      "GET content.tumbleyard.test /locale/en-US.lang\n\n",
      "GET geo.tumbleyard.test /json/\n\n",
      "POST web.tumbleyard.test /ludo/api/v2/spin" + signedIn + "{}",
      "POST web.tumbleyard.test /ludo/api/v2/bonus" + signedIn + "{}",
      "GET social.tumbleyard.test /v2.11/me?access_token=a\n\n",
      "GET ads.tumbleyard.test /network-1/ads\n\n",
      "POST push.tumbleyard.test /api/v1/players\n\n{\"app_id\":\"app\",\"identifier\":\"token-1\"}",
      std::string("POST push.tumbleyard.test /api/v1/notifications\nx-push-token: token-1\n\n") +
          "{\"app_id\":\"app\",\"contents\":{\"en\":\"hi\"},\"include_player_ids\":[\"p\"],\"data\":{\"type\":\"1\"}}",
  };
}

}  // namespace

// A const object at namespace scope is private to its source file unless declared extern; without
// it the reader table could not link to this one.
extern const Reader kHttpRequestReader{"http-request", ReadHttpRequest, HttpSeeds};

}  // namespace fuzzing
