// The other hosts of the HTTPS front, reached through its routing without a socket.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

#include "server/content/content_files.h"
#include "server/geo/geo_service.h"
#include "server/http/other_hosts.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "content";

class HostRoutingTest : public testing::Test {
 protected:
  httplib::Response Send(const std::string& host, const std::string& method, const std::string& path,
                         bool* answered = nullptr) {
    httplib::Request request;
    request.method = method;
    request.path = path;
    httplib::Response response;
    const bool routed = server::http::AnswerOtherHost(hosts_, host, request, response);
    if (answered != nullptr) *answered = routed;
    return response;
  }

  server::content::ContentFiles content_{kContent};
  server::geo::GeoService geo_{"DE"};
  server::http::OtherHosts hosts_{&content_, nullptr, &geo_};
};

TEST_F(HostRoutingTest, EachHostIsAnsweredByItsService) {
  const auto config = Send("content.tumbleyard.test", "GET", "/config.json");
  EXPECT_EQ(config.status, 200);
  EXPECT_EQ(config.get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(
      Send("content.tumbleyard.test", "GET", "/content/ludo/avatars/default.png").get_header_value("Content-Type"),
      "image/png");
  const auto refused = Send("content.tumbleyard.test", "POST", "/config.json");
  EXPECT_EQ(refused.status, 405);
  EXPECT_EQ(refused.get_header_value("Allow"), "GET, HEAD");
  EXPECT_NE(Send("geo.tumbleyard.test", "GET", "/json/").body.find("\"DE\""), std::string::npos);
}

TEST_F(HostRoutingTest, HostsWithoutAServiceAreLeftToTheFront) {
  bool answered = true;
  Send("web.tumbleyard.test", "POST", "/ludo/api/v2/spin", &answered);  // no web service given
  EXPECT_FALSE(answered);
  Send("elsewhere.test", "GET", "/config.json", &answered);
  EXPECT_FALSE(answered);
}

}  // namespace
