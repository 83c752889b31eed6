#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "wire/backend/envelope.h"

namespace server::backend {

// One call as the HTTPS front hands it over: no sockets here.
struct BackendRequest {
  std::string_view path;
  std::string_view ticket;  // the authentication header; empty when absent
  std::string_view body;
};

struct BackendReply {
  int status = 200;
  std::string body;
};

inline BackendReply Fail(int status, std::string_view error, std::string_view message) {
  return {status, wire::backend::EncodeError(status, error, message)};
}

inline BackendReply InvalidRequest(std::string_view message) {
  return Fail(400, wire::backend::errors::kInvalidRequest, message);
}

template <class Record>
BackendReply Succeed(const Record& record) {
  return {200, wire::backend::EncodeSuccess(record)};
}

// The request record, or the reply that refuses it.
template <class Record>
std::optional<Record> DecodeRequest(std::string_view body, BackendReply& refusal) {
  std::string reason;
  std::optional<Record> record = wire::backend::Decode<Record>(body, &reason);
  if (!record) refusal = InvalidRequest(reason);
  return record;
}

}  // namespace server::backend
