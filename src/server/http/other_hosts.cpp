/*
 * Hands a request to the service that its host names and copies the reply into the HTTP response.
 * A branch needs both an equal host name and a service that is present; otherwise the request
 * falls through to the final false. True means that the response is filled in, even when its
 * status is an error.
 */
#include "server/http/other_hosts.h"

#include <httplib.h>

#include "server/ads/ad_networks.h"
#include "server/content/content_files.h"
#include "wire/ads/ad_endpoints.h"
#include "server/geo/geo_service.h"
#include "server/social/social_directory.h"
#include "server/web/web_service.h"

namespace server::http {

bool AnswerOtherHost(const OtherHosts& hosts, const std::string& host, const httplib::Request& request,
                     httplib::Response& response) {
  // The comparison is exact: a host that still carries a port or upper-case letters matches
  // nothing here.
  if (host == kContentHost && hosts.content != nullptr) {
    const auto reply = hosts.content->Handle(request.method, request.path);
    response.status = reply.status;
    // HTTP requires a 405 reply to list the methods that are allowed.
    if (reply.status == 405) response.set_header("Allow", "GET, HEAD");
    // Replies other than 200 from this service go out without a body.
    if (reply.status == 200) response.set_content(reply.body, reply.contentType);
    return true;
  }
  if (host == web::kHost && hosts.web != nullptr) {
    const auto reply = hosts.web->Handle(request.method, request.path, request.body);
    response.status = reply.status;
    response.set_content(reply.body, "application/json; charset=utf-8");
    return true;
  }
  if (host == geo::kHost && hosts.geo != nullptr) {
    const auto reply = hosts.geo->Handle(request.method, request.path);
    response.status = reply.status;
    response.set_content(reply.body, "application/json; charset=utf-8");
    return true;
  }
  if (host == social::kHost && hosts.social != nullptr) {
    // This service also gets the parsed parameters and the Authorization header, which is an empty
    // string when the client sent none.
    const social::QueryParams params(request.params.begin(), request.params.end());
    const auto reply =
        hosts.social->Handle(request.method, request.path, params, request.get_header_value("Authorization"), request.body);
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    response.set_content(reply.body, "application/json; charset=utf-8");
    return true;
  }
  if (host == wire::ads::kHost && hosts.ads != nullptr) {
    const auto reply = hosts.ads->Handle(request.method, request.path, request.body);
    response.status = reply.status;
    response.set_content(reply.body, "application/json; charset=utf-8");
    return true;
  }
  // The response is still untouched here, so the caller is free to answer in another way.
  return false;
}

}  // namespace server::http
