/*
 * Matches a request's host name against the known services, calls the one that fits and copies its
 * answer into a ServiceReply. The backend is tried first and has a path of its own; the other
 * hosts are tested in turn, each needing both a matching name and a service that was supplied. The
 * reply starts at status 404, so a request that nobody takes needs no further handling. The router
 * takes no lock and changes no member of its own.
 */
#include "server/http/service_router.h"

#include "server/ads/ad_networks.h"
#include "server/backend/backend.h"
#include "server/content/content_files.h"
#include "server/geo/geo_service.h"
#include "server/push/push_relay.h"
#include "server/social/social_directory.h"
#include "server/web/web_service.h"
#include "wire/ads/ad_endpoints.h"
#include "wire/backend/endpoints.h"
#include "wire/push/endpoints.h"

namespace server::http {

namespace {

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, and a plain char above 127 can
  // be negative, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

constexpr const char* kJson = "application/json; charset=utf-8";

}  // namespace

ServiceReply ServiceRouter::Answer(const ServiceRequest& request) const {
  if (request.host == wire::backend::endpoints::kHost) return AnswerBackend(request);
  ServiceReply reply;
  // The returned bool can be dropped here: on false the reply is untouched and still holds its
  // default 404.
  AnswerOtherHost(request, reply);
  return reply;
}

ServiceReply ServiceRouter::AnswerBackend(const ServiceRequest& request) const {
  ServiceReply reply;
  if (request.method != "POST") {
    reply.status = 405;
    return reply;
  }
  // Header names are stored in lower case and looked up exactly, so the constant must be folded
  // first. A missing ticket reaches the backend as an empty string.
  const std::string ticket = request.Header(LowerCase(wire::backend::endpoints::kTicketHeader));
  auto answer = backend_.Handle({request.path, ticket, request.body});
  reply.status = answer.status;
  reply.body = std::move(answer.body);
  reply.contentType = "application/json";
  return reply;
}

bool ServiceRouter::AnswerOtherHost(const ServiceRequest& request, ServiceReply& reply) const {
  if (request.host == kContentHost && otherHosts_.content != nullptr) {
    auto answer = otherHosts_.content->Handle(request.method, request.path);
    reply.status = answer.status;
    if (answer.status == 405) reply.headers.emplace_back("Allow", "GET, HEAD");
    // Just a 200 carries a body and a type; any other status, 405 included, goes out with both
    // empty.
    if (answer.status == 200) {
      reply.body = std::move(answer.body);
      reply.contentType = std::move(answer.contentType);
    }
    return true;
  }
  if (request.host == web::kHost && otherHosts_.web != nullptr) {
    auto answer = otherHosts_.web->Handle(request.method, request.path, request.body);
    reply.status = answer.status;
    reply.body = std::move(answer.body);
    reply.contentType = kJson;
    return true;
  }
  if (request.host == geo::kHost && otherHosts_.geo != nullptr) {
    auto answer = otherHosts_.geo->Handle(request.method, request.path);
    reply.status = answer.status;
    reply.body = std::move(answer.body);
    reply.contentType = kJson;
    return true;
  }
  if (request.host == social::kHost && otherHosts_.social != nullptr) {
    auto answer = otherHosts_.social->Handle(request.method, request.path, request.query,
                                             request.Header("authorization"), request.body);
    reply.status = answer.status;
    reply.body = std::move(answer.body);
    reply.contentType = kJson;
    // Sent just when the service filled it in, so ordinary answers carry no empty Location header.
    if (!answer.location.empty()) reply.headers.emplace_back("Location", std::move(answer.location));
    return true;
  }
  if (request.host == wire::ads::kHost && otherHosts_.ads != nullptr) {
    auto answer = otherHosts_.ads->Handle(request.method, request.path, request.body);
    reply.status = answer.status;
    reply.body = std::move(answer.body);
    reply.contentType = kJson;
    return true;
  }
  if (request.host == wire::push::endpoints::kHost && otherHosts_.push != nullptr) {
    const std::string token = request.Header(LowerCase(wire::push::endpoints::kTokenHeader));
    auto answer = otherHosts_.push->Handle({request.method, request.path, token, request.body});
    reply.status = answer.status;
    reply.body = std::move(answer.body);
    reply.contentType = kJson;
    return true;
  }
  return false;
}

}  // namespace server::http
