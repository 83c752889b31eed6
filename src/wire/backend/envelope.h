#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "wire/backend/json_document.h"

namespace wire::backend {

// Why a call failed, as the "Error" member of an error envelope names it.
namespace errors {
inline constexpr std::string_view kInvalidRequest = "InvalidRequest";        // 400: malformed or out of bounds
inline constexpr std::string_view kNotAuthenticated = "NotAuthenticated";    // 401: no ticket, or an expired one
inline constexpr std::string_view kNotAllowed = "NotAllowed";                // 403: wrong kind of account or secret
inline constexpr std::string_view kNotFound = "NotFound";                    // 404: no such account, item or path
inline constexpr std::string_view kInsufficientFunds = "InsufficientFunds";  // 409
inline constexpr std::string_view kLimitReached = "LimitReached";            // 409
inline constexpr std::string_view kInternal = "Internal";                    // 500
}  // namespace errors

// A reply as it travels: the HTTP status and the body's "Code" agree, 200 on success.
struct ReplyEnvelope {
  std::int32_t code = 0;
  std::string status;
  std::string error;  // empty on success
  std::string errorMessage;
  std::optional<JsonDocument> data;  // the "Data" object on success
};

std::string EncodeSuccess(const JsonDocument& data);
std::string EncodeError(std::int32_t code, std::string_view error, std::string_view message);
std::string_view StatusText(std::int32_t code);

// Empty, with the reason, when the body is no envelope.
std::optional<ReplyEnvelope> DecodeEnvelope(std::string_view body, std::string* reason);

template <class Record>
std::string EncodeSuccess(const Record& record) {
  JsonDocument data;
  EncodeInto(record, &data.Root());
  return EncodeSuccess(data);
}

}  // namespace wire::backend
