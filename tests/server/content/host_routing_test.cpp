// The services behind the HTTPS front, reached through its routing without a socket.
#include <gtest/gtest.h>

#include <filesystem>

#include "server/backend/backend.h"
#include "server/content/content_files.h"
#include "server/geo/geo_service.h"
#include "server/http/service_router.h"
#include "server/store/database.h"

namespace {

// This is the source tree's own content folder, so the tests rely on files kept there, such as
// config.json and the default avatar.
const std::filesystem::path kContent = std::filesystem::path(TUMBLEYARD_SOURCE_DIR) / "content";

class HostRoutingTest : public testing::Test {
 protected:
  // The router takes references or pointers to the services, so they have to exist first. content_
  // and geo_ are members and are ready before this body runs; the database and the backend are
  // opened here, in the order they depend on each other.
  HostRoutingTest() {
    std::filesystem::create_directories(folder_);
    database_ = server::store::Database::Open(folder_ / "backend.sqlite");
    backend_ = std::make_unique<server::backend::Backend>(*database_, server::backend::Catalogue{},
                                                          server::backend::SystemBackendSettings());
    // The null in the middle is the web service, which is left out here so that its host can be
    // tested as not found.
    router_ =
        std::make_unique<server::http::ServiceRouter>(*backend_, server::http::OtherHosts{&content_, nullptr, &geo_});
  }
  ~HostRoutingTest() override {
    // Taken down in reverse order, so that nothing outlives what it refers to, and the folder goes
    // after the database is closed.
    router_.reset();
    backend_.reset();
    database_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The last three request members stay empty, so a call sent this way carries no ticket.
  server::http::ServiceReply Send(const std::string& host, const std::string& method, const std::string& path) {
    return router_->Answer({host, method, path, {}, {}, {}});
  }

  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("host-routing-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
                                   "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  server::content::ContentFiles content_{kContent};
  server::geo::GeoService geo_{"DE"};
  std::unique_ptr<server::store::Database> database_;
  std::unique_ptr<server::backend::Backend> backend_;
  std::unique_ptr<server::http::ServiceRouter> router_;
};

TEST_F(HostRoutingTest, EachHostIsAnsweredByItsService) {
  const auto config = Send("content.tumbleyard.test", "GET", "/config.json");
  EXPECT_EQ(config.status, 200);
  EXPECT_EQ(config.contentType, "application/json; charset=utf-8");
  EXPECT_EQ(Send("content.tumbleyard.test", "GET", "/content/ludo/avatars/default.png").contentType, "image/png");
  const auto refused = Send("content.tumbleyard.test", "POST", "/config.json");
  EXPECT_EQ(refused.status, 405);
  ASSERT_EQ(refused.headers.size(), 1U);
  // The refusal names the methods that would work in its single header.
  EXPECT_EQ(refused.headers[0].second, "GET, HEAD");
  // The geo service was created with "DE", and the quotes in the search make sure it appears as a
  // JSON string.
  EXPECT_NE(Send("geo.tumbleyard.test", "GET", "/json/").body.find("\"DE\""), std::string::npos);
  EXPECT_EQ(Send("tumbleyard.tumbleyard.test", "GET", "/Client/LoginWithCustomID").status, 405);
  EXPECT_NE(Send("tumbleyard.tumbleyard.test", "POST", "/Client/GetInventory").status, 200);  // no ticket
}

TEST_F(HostRoutingTest, HostsWithoutAServiceAreNotFound) {
  EXPECT_EQ(Send("web.tumbleyard.test", "POST", "/ludo/api/v2/spin").status, 404);  // no web service given
  // The content host serves this same path in the test above, so the 404 comes from the host name
  // alone.
  EXPECT_EQ(Send("elsewhere.test", "GET", "/config.json").status, 404);
}

}  // namespace
