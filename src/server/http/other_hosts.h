#pragma once

#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server::ads {
class AdNetworks;
}
namespace server::content {
class ContentFiles;
}
namespace server::geo {
class GeoService;
}
namespace server::social {
class SocialDirectory;
}
namespace server::web {
class WebService;
}

namespace server::http {

inline constexpr std::string_view kContentHost = "content.tumbleyard.test";

// The services beside the backend; one left empty is not answered.
struct OtherHosts {
  const content::ContentFiles* content = nullptr;
  web::WebService* web = nullptr;
  const geo::GeoService* geo = nullptr;
  social::SocialDirectory* social = nullptr;
  ads::AdNetworks* ads = nullptr;
};

// Answers the request when its host is one of these services; false when it is none of them.
bool AnswerOtherHost(const OtherHosts& hosts, const std::string& host, const httplib::Request& request,
                     httplib::Response& response);

}  // namespace server::http
