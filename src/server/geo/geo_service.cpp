/*
 * Checks and upper-cases the country once, at construction, and builds each lookup reply from the
 * stored code. The path is tested before the method, so an unknown path gives 404 even for a POST.
 */
#include "server/geo/geo_service.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/geo/country.h"

namespace server::geo {

GeoService::GeoService(std::string_view country) {
  auto code = CountryCode(country);
  if (!code) throw std::invalid_argument("the country must be a two-letter code, not \"" + std::string(country) + "\"");
  country_ = std::move(*code);
}

GeoReply GeoService::Handle(std::string_view method, std::string_view path) const {
  if (path != kLookupPath) return {404, "{}"};
  if (method != "GET" && method != "HEAD") return {405, "{}"};
  const nlohmann::json reply{{"country_code", country_}, {"city", ""}};
  return {200, reply.dump()};
}

}  // namespace server::geo
