#include "wire/backend/envelope.h"

#include <nlohmann/json.hpp>

namespace wire::backend {
namespace {

struct EnvelopeFields {
  std::int32_t code = 0;
  std::string status;
  std::string error;
  std::string errorMessage;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& v) {
    v.Field("Code", self.code, NumberLimit{100, 599});
    v.Field("Status", self.status, TextLimit{64});
    v.Field("Error", self.error, TextLimit{64});
    v.Field("ErrorMessage", self.errorMessage, TextLimit{1024});
  }
};

}  // namespace

std::string_view StatusText(std::int32_t code) {
  switch (code) {
    case 200:
      return "OK";
    case 400:
      return "BadRequest";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "NotFound";
    case 409:
      return "Conflict";
    case 413:
      return "PayloadTooLarge";
    default:
      return "InternalServerError";
  }
}

std::string EncodeSuccess(const JsonDocument& data) {
  JsonDocument envelope;
  envelope.Root()["Code"] = 200;
  envelope.Root()["Status"] = "OK";
  envelope.Root()["Data"] = data.Root();
  return envelope.Dump();
}

std::string EncodeError(std::int32_t code, std::string_view error, std::string_view message) {
  JsonDocument envelope;
  EncodeInto(EnvelopeFields{code, std::string(StatusText(code)), std::string(error), std::string(message)},
             &envelope.Root());
  return envelope.Dump();
}

std::optional<ReplyEnvelope> DecodeEnvelope(std::string_view body, std::string* reason) {
  std::optional<JsonDocument> document = JsonDocument::Parse(body, reason);
  if (!document) return std::nullopt;
  JsonReader reader(&document->Root());
  EnvelopeFields fields;
  EnvelopeFields::Fields(fields, reader);
  if (!reader.Ok() || fields.code == 0) {
    if (reason != nullptr) *reason = reader.Ok() ? "the reply has no code" : reader.Error();
    return std::nullopt;
  }
  ReplyEnvelope envelope{fields.code, fields.status, fields.error, fields.errorMessage, std::nullopt};
  if (fields.code != 200) return envelope;
  const nlohmann::json* data = reader.Find("Data");
  if (data == nullptr || !data->is_object()) {
    if (reason != nullptr) *reason = "the reply has no data";
    return std::nullopt;
  }
  envelope.data.emplace();
  envelope.data->Root() = *data;
  return envelope;
}

}  // namespace wire::backend
