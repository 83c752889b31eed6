#include "server/http/other_hosts.h"

#include <httplib.h>

#include "server/content/content_files.h"
#include "server/geo/geo_service.h"
#include "server/web/web_service.h"

namespace server::http {

bool AnswerOtherHost(const OtherHosts& hosts, const std::string& host, const httplib::Request& request,
                     httplib::Response& response) {
  if (host == kContentHost && hosts.content != nullptr) {
    const auto reply = hosts.content->Handle(request.method, request.path);
    response.status = reply.status;
    if (reply.status == 405) response.set_header("Allow", "GET, HEAD");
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
  return false;
}

}  // namespace server::http
