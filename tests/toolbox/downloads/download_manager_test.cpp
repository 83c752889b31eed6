/*
 * Checks the download queue: which addresses it takes, how entries are identified and ordered, and
 * how requests end. The queue tests pause the manager first, so entries stay where they can be
 * inspected, and the last of them then lets requests fail on a device without a network. The HTTP
 * test sends real requests to a loopback server and follows the completion and error callbacks.
 */
#include <filesystem>

#include "toolbox/downloads/download_manager.h"
#include "toolbox/support/loopback_server.h"
#include "toolbox/support/toolbox_device.h"

namespace {

using Kestrune::ToolBox::Common::Utilities::Download;
using Kestrune::ToolBox::Common::Utilities::DownloadManager;
using Priority = Kestrune::ToolBox::Common::Utilities::Download::Priority;

class DownloadQueueTest : public toolbox_testing::ToolboxTest {
 protected:
  DownloadQueueTest() {
    // Paused before any test queues something, so nothing is sent while the entries are examined.
    DownloadManager::Instance().SetPaused(true);
    // Runs a frame without moving the clock.
    device.Step(0);
  }
};

TEST_F(DownloadQueueTest, RefusedAddressesCallBackBeforeGetReturns) {
  struct Case {
    const char* url;
    const char* error;
  };
  // The error repeats the address, so for an empty one it ends after the arrow. The others fail on
  // their scheme, "config.json" by having none.
  for (const Case& c : {Case{"", "Malformed URL => "},
                        Case{"ftp://content.tumbleyard.test/a", "Unsupported URL => ftp://content.tumbleyard.test/a"},
                        Case{"config.json", "Unsupported URL => config.json"},
                        Case{"file:///etc/passwd", "Unsupported URL => file:///etc/passwd"}}) {
    std::string seen;
    bool emptyEntry = false;
    // Capturing locals by reference works here because a refusal calls back before the call
    // returns.
    std::string uid = DownloadManager::get(c.url, Priority::Normal, "", nullptr,
                                           [&](const std::shared_ptr<Download>& entry, const std::string& error) {
                                             seen = error;
                                             emptyEntry = entry == nullptr;
                                           });
    // A refusal gives an empty id and leaves no entry in the queue.
    EXPECT_TRUE(uid.empty());
    EXPECT_EQ(seen, c.error);
    EXPECT_TRUE(emptyEntry);
  }
  EXPECT_TRUE(DownloadManager::Instance().QueuedDownloads().empty());
}

TEST_F(DownloadQueueTest, IdsDependOnGroupAndAddress) {
  std::string url = "https://content.tumbleyard.test/config.json";
  std::string a = DownloadManager::get(url, Priority::Normal, "config");
  std::string b = DownloadManager::get(url, Priority::Normal, "config");
  std::string c = DownloadManager::get(url, Priority::Normal, "");
  // The same group and address give the same id, yet both requests are queued, as the count of
  // three below shows.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a, Download::MakeUID("config", url));
  // An id is 32 lower-case hexadecimal digits.
  EXPECT_EQ(a.size(), 32U);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DownloadManager::Instance().QueuedDownloads().size(), 3U);
  // An empty group name is stored as "default", and the id differs from the one made with
  // "config".
  EXPECT_EQ(DownloadManager::Instance().QueuedDownloads()[2]->Group(), "default");
}

TEST_F(DownloadQueueTest, QueueIsOrderedByPriorityAndHeldWhilePaused) {
  DownloadManager::get("https://content.tumbleyard.test/low", Priority::Low);
  DownloadManager::get("https://content.tumbleyard.test/highest", Priority::Highest);
  DownloadManager::get("https://content.tumbleyard.test/normal", Priority::Normal);
  // Queued as low, highest, normal and read back as highest, normal, low. This list shares its
  // entries with the manager, so they stay usable after the queue drops them.
  auto queue = DownloadManager::Instance().QueuedDownloads();
  ASSERT_EQ(queue.size(), 3U);
  EXPECT_EQ(queue[0]->PriorityInQueue(), Priority::Highest);
  EXPECT_EQ(queue[1]->PriorityInQueue(), Priority::Normal);
  EXPECT_EQ(queue[2]->PriorityInQueue(), Priority::Low);
  // Time passes in several frames, yet a paused queue must leave even its first entry unsent.
  device.Run(0.2, 0.02);
  EXPECT_EQ(queue[0]->State(), Download::RequestState::Initial);
  // This device has no network: once sent, each request fails at once through the error path.
  int errors = 0;
  // Set after queueing, which works because these are the manager's own entries and the callback
  // is read only when a request ends.
  for (auto& download : queue) download->OnError = [&errors](const auto&, const std::string&) { ++errors; };
  DownloadManager::Instance().SetPaused(false);
  // A single frame sends all three requests, with no limit of one at a time, and each of them
  // fails within it.
  device.Step(0.02);
  EXPECT_EQ(errors, 3);
  // Finished entries are gone from the queue by the end of the following frame.
  device.Step(0.02);
  EXPECT_TRUE(DownloadManager::Instance().QueuedDownloads().empty());
}

class DownloadOverHttpTest : public ::testing::Test {
 protected:
  // Declared before the device, which is built with it and so must be destroyed first.
  toolbox_testing::LoopbackServer server;
  toolbox_testing::NetworkDevice device{server, std::filesystem::temp_directory_path()};
};

TEST_F(DownloadOverHttpTest, StatusDecidesBetweenCompletionAndError) {
  server.server.Get("/ok", [](const httplib::Request& request, httplib::Response& response) {
    // Sends the User-Agent header back as the body, so the test can see what the client sent.
    response.set_content("agent=" + request.get_header_value("User-Agent"), "text/plain");
  });
  server.server.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
  server.server.Get("/same", [](const httplib::Request&, httplib::Response& response) { response.status = 304; });
  engine::Runtime::Scope scope(*device.runtime);
  std::string body;
  std::string error;
  std::shared_ptr<Download> failed;
  int completions = 0;
  auto complete = [&](const std::shared_ptr<Download>& entry) {
    ++completions;
    // "/same" completes as well, and without this check its text could overwrite the body of
    // "/ok".
    if (entry->URL().ends_with("/ok")) body = entry->AsString();
  };
  auto fail = [&](const std::shared_ptr<Download>& entry, const std::string& message) {
    failed = entry;
    error = message;
  };
  std::string base = "http://content.tumbleyard.test";
  DownloadManager::get(base + "/ok", Priority::High, "", complete, fail);
  DownloadManager::get(base + "/missing", Priority::High, "", complete, fail);
  DownloadManager::get(base + "/same", Priority::High, "", complete, fail);
  // The three requests may end in any order, so the wait covers all of them: 200 and 304 count as
  // completions, 404 as the failure.
  ASSERT_TRUE(device.RunUntil([&] { return completions == 2 && failed != nullptr; }));
  EXPECT_TRUE(body.starts_with("agent=com.tumbleyard.game/0.1.0 (Linux ")) << body;
  EXPECT_TRUE(body.ends_with(") (Android)")) << body;
  // A failed entry carries its status in the message and offers neither text nor a response.
  EXPECT_EQ(error, "HTTP Error => 404 Not Found");
  EXPECT_EQ(failed->AsString(), "");
  EXPECT_FALSE(failed->Response());
}

}  // namespace
