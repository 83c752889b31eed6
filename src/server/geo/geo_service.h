#pragma once

#include <string>
#include <string_view>

namespace server::geo {

inline constexpr std::string_view kHost = "geo.tumbleyard.test";
inline constexpr std::string_view kLookupPath = "/json/";

struct GeoReply {
  int status = 200;
  std::string body;
};

// The geo-IP lookup: every caller is placed in the one country the server was given, with no city,
// since a stand-in on a private network has no addresses to look up.
class GeoService {
 public:
  // Throws std::invalid_argument when the country is not a two-letter code.
  explicit GeoService(std::string_view country);

  GeoReply Handle(std::string_view method, std::string_view path) const;
  const std::string& Country() const { return country_; }

 private:
  std::string country_;
};

}  // namespace server::geo
