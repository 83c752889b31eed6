#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "server/hosting/stand_in_server.h"

namespace {

using server::hosting::StandInOptions;
using server::hosting::StandInServer;

class StandInServerTest : public testing::Test {
 protected:
  // Needs TUMBLEYARD_CONTENT to name a folder with a config.json; copy_file throws if the file is
  // not there.
  StandInServerTest() {
    std::filesystem::create_directories(content_);
    std::ofstream(content_ / "catalogue.json") << R"({"CatalogVersion": "Main", "Catalog": []})";
    // The web service takes its prices and reel from the game's real remote configuration.
    std::filesystem::copy_file(std::filesystem::path(std::getenv("TUMBLEYARD_CONTENT")) / "config.json",
                               content_ / "config.json");
  }
  ~StandInServerTest() override { std::filesystem::remove_all(root_); }
  StandInOptions Options(const char* data, int port = 0) {
    StandInOptions options;
    options.dataFolder = root_ / data;
    options.contentFolder = content_;
    options.port = port;
    return options;
  }
  std::filesystem::path root_ = std::filesystem::temp_directory_path() / ("stand-in-" + std::to_string(::getpid()));
  std::filesystem::path content_ = root_ / "content";
};

TEST_F(StandInServerTest, ShowsItsAddressWithThePinAndStopsAtOnceAndTwice) {
  StandInServer server(Options("one"));
  server.Start();
  const std::string shown = "127.0.0.1:" + std::to_string(server.Port()) + "#sha256//";
  EXPECT_NE(server.Port(), 0);
  EXPECT_EQ(server.Address().rfind(shown, 0), 0U) << server.Address();
  // A SHA-256 hash is 32 bytes, which takes at least 43 characters in base64, so a shortened pin
  // fails here.
  EXPECT_GT(server.Address().size(), shown.size() + 40) << "the pin is the key's whole hash";
  server.Stop();
  server.Stop();
}

TEST_F(StandInServerTest, ATakenPortOrFolderIsRefusedBeforeAnythingIsShown) {
  StandInServer first(Options("one"));
  // The port is taken as soon as the first server is constructed; the clash does not need Start.
  EXPECT_THROW(StandInServer(Options("two", first.Port())), std::runtime_error);
  EXPECT_THROW(StandInServer(Options("one")), std::runtime_error);
  // With a fresh data folder and port 0, the missing catalogue is the one thing left to refuse.
  std::filesystem::remove(content_ / "catalogue.json");
  EXPECT_THROW(StandInServer(Options("three")), std::runtime_error);
}

}  // namespace
