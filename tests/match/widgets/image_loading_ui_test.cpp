/*
 * Tests a picture widget against a transport that answers only when told to, which lets a test
 * choose the order and outcome of downloads. A new address starts the spinner; a cached picture
 * replaces it within the same call, otherwise a request goes out once frames have run. Running
 * frames again after Answer lets the reply reach the widget. The shell's image list shows what was
 * cached.
 */
#include "match/widgets/image_loading_ui.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/http_transport.h"
#include "match/support/screen_device.h"

namespace {

using Kestrune::Tumbleyard::UI::ImageLoadingUI;

// Eight by eight units of plain red, used both as a ready sprite and as the body of a successful
// reply.
constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#F00"/></svg>)";

// Holds every request until the test answers it.
class HeldHttp final : public engine::HttpTransport {
 public:
  // The id is the size after the push, so ids start at 1 while Answer counts from 0: the request
  // with id 1 is held at index 0.
  engine::HttpRequestId Send(engine::HttpRequest request, ReplyHandler onReply, ProgressHandler) override {
    held.push_back({std::move(request), std::move(onReply)});
    return held.size();
  }
  // Aborting keeps the request in the list, so a test can still answer a request that has been
  // superseded.
  void Abort(engine::HttpRequestId) override {}
  void Poll() override {}

  // An index with no held request throws from at() and so fails the test.
  void Answer(std::size_t index, int status, std::string body) {
    engine::HttpReply reply;
    reply.outcome = engine::HttpOutcome::Finished;
    reply.status = status;
    reply.body = std::move(body);
    held.at(index).onReply(reply);
  }

  struct Held {
    engine::HttpRequest request;
    ReplyHandler onReply;
  };
  std::vector<Held> held;
};

class ImageLoadingUITest : public match_testing::ScreenTest {
 protected:
  ImageLoadingUITest() : ScreenTest(http) {}

  // Lets the download manager send what is queued.
  void Send() { Run(0.1); }
  bool Spinning() const { return widget.Owner().Find("Loading")->ActiveSelf(); }
  engine::ui::Image& Picture() const { return *widget.Owner().Find("Picture")->GetComponent<engine::ui::Image>(); }

  // Static because the base constructor takes it: an ordinary member would not yet be initialized
  // then. SetUpTestSuite creates it before the first fixture is constructed.
  static inline std::shared_ptr<HeldHttp> http;
  static void SetUpTestSuite() { http = std::make_shared<HeldHttp>(); }
  // The transport outlives each fixture, so requests left by the previous test are dropped here
  // and indexes start from 0 again.
  void SetUp() override { http->held.clear(); }

  ImageLoadingUI& widget = *Build("kit/avatar", MakeCanvas(), {{"key", "avatar"}}).GetComponent<ImageLoadingUI>();
};

constexpr const char* kFirst = "https://content.tumbleyard.test/avatars/first.svg";
constexpr const char* kSecond = "https://content.tumbleyard.test/avatars/second.svg";

TEST_F(ImageLoadingUITest, AnEmptyAddressHidesPictureAndSpinner) {
  widget.setImage(kFirst);
  EXPECT_TRUE(Spinning());
  widget.setImage("");
  EXPECT_FALSE(Picture().Enabled());
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(Picture().OverrideSprite(), nullptr);
}

TEST_F(ImageLoadingUITest, ACachedPictureIsShownInTheSameCallWithoutADownload) {
  auto cached = engine::Resources::SpriteFromBytes("cached", kPicture);
  shell.AddToImageCache(kFirst, cached);
  widget.setImage(kFirst);
  EXPECT_TRUE(Picture().Enabled());
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(Picture().OverrideSprite(), cached);
  Send();
  // Frames have run by now, so a queued download would have shown up in the list.
  EXPECT_TRUE(http->held.empty());
  Run(0.6);
  EXPECT_FLOAT_EQ(Picture().Opacity(), 1.0f) << "faded in";
}

// Both requests go out, and the replies come back in reverse order. The late reply for the first
// address must neither replace the picture nor enter the cache.
TEST_F(ImageLoadingUITest, OnlyTheLastAddressIsShownAndCached) {
  widget.setImage(kFirst);
  widget.setImage(kSecond);
  Send();
  ASSERT_EQ(http->held.size(), 2U);
  EXPECT_FALSE(Picture().Enabled());
  EXPECT_TRUE(Spinning());
  http->Answer(1, 200, kPicture);
  Send();
  ASSERT_NE(Picture().OverrideSprite(), nullptr);
  const auto shown = Picture().OverrideSprite();
  http->Answer(0, 200, kPicture);  // the stale one, finishing last
  Send();
  EXPECT_EQ(Picture().OverrideSprite(), shown);
  ASSERT_EQ(shell.images.size(), 1U);
  EXPECT_EQ(shell.images[0].first, kSecond);
  EXPECT_FALSE(Spinning());
}

TEST_F(ImageLoadingUITest, AFailedOrUnreadableDownloadLeavesTheSpinnerTurning) {
  // Two ways to fail: an error status, and a good status whose body cannot be decoded. The same
  // address is requested anew in the second round, so the first failure is not remembered.
  for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{{404, "gone"}, {200, "not a picture"}}) {
    SCOPED_TRACE(status);
    http->held.clear();
    widget.setImage(kFirst);
    Send();
    ASSERT_EQ(http->held.size(), 1U);
    http->Answer(0, status, body);
    Send();
    EXPECT_TRUE(Spinning());
    EXPECT_FALSE(Picture().Enabled());
    EXPECT_TRUE(shell.images.empty());
  }
}

TEST_F(ImageLoadingUITest, AClickReachesTheCallbackWithTheWidget) {
  ImageLoadingUI* clicked = nullptr;
  // A click before a callback is set has to pass without effect.
  widget.OnClicked();
  widget.SetOnClickCallback([&clicked](ImageLoadingUI* which) { clicked = which; });
  widget.OnClicked();
  EXPECT_EQ(clicked, &widget);
}

}  // namespace
