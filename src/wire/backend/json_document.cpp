#include "wire/backend/json_document.h"

#include <nlohmann/json.hpp>

namespace wire::backend {

JsonDocument::JsonDocument() : root_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string* error) {
  auto fail = [error](const char* reason) {
    if (error != nullptr) *error = reason;
    return std::nullopt;
  };
  if (text.size() > kMaxJsonBytes) return fail("the text is too long");
  bool tooDeep = false;
  const nlohmann::json::parser_callback_t limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                                  nlohmann::json&) {
    if (depth > kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  JsonDocument document;
  *document.root_ = nlohmann::json::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (tooDeep) return fail("the text nests too deep");
  if (document.root_->is_discarded()) return fail("the text is not JSON");
  return document;
}

std::string JsonDocument::Dump() const {
  // Text the server stores came in as valid UTF-8; anything else is replaced rather than thrown.
  return root_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace wire::backend
