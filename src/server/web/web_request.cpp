/*
 * Turns a request body into the two texts the service needs, or into nothing on the first
 * mismatch.
 */
#include "server/web/web_request.h"

#include <nlohmann/json.hpp>

#include "wire/backend/json_document.h"

namespace server::web {

std::optional<WebRequest> ParseWebRequest(std::string_view body) {
  const auto document = wire::backend::JsonDocument::Parse(body, nullptr);
  if (!document || !document->Root().is_object()) return std::nullopt;
  const nlohmann::json& root = document->Root();
  const auto gameId = root.find("game_id");
  const auto ticket = root.find("session_ticket");
  // Both tests for presence come before the type tests, because an end iterator must not be
  // dereferenced.
  if (gameId == root.end() || ticket == root.end() || !gameId->is_string() || !ticket->is_string()) {
    return std::nullopt;
  }
  return WebRequest{gameId->get<std::string>(), ticket->get<std::string>()};
}

}  // namespace server::web
