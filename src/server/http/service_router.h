#pragma once

#include <string_view>

#include "server/http/service_request.h"

namespace server::backend {
class Backend;
}
namespace server::content {
class ContentFiles;
}
namespace server::geo {
class GeoService;
}
namespace server::push {
class PushRelay;
}
namespace server::web {
class WebService;
}
namespace server::social {
class SocialDirectory;
}
namespace server::ads {
class AdNetworks;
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
  push::PushRelay* push = nullptr;
};

// Sends each request to the service its host names. Plain request-to-reply code, so that the HTTPS
// front and the devices of a test reach the very same answers.
class ServiceRouter {
 public:
  ServiceRouter(backend::Backend& backend, OtherHosts otherHosts = {}) : backend_(backend), otherHosts_(otherHosts) {}

  // Any thread. A host that no service answers gets 404.
  ServiceReply Answer(const ServiceRequest& request) const;

 private:
  ServiceReply AnswerBackend(const ServiceRequest& request) const;
  bool AnswerOtherHost(const ServiceRequest& request, ServiceReply& reply) const;

  backend::Backend& backend_;
  OtherHosts otherHosts_;
};

}  // namespace server::http
