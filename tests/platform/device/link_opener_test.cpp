/*
 * Checks which links may be handed to the desktop's opener and how they are handed over. OpenLink
 * takes the function that starts the program, so the table test passes a recorder in its place and
 * opens nothing. The last test uses the real SpawnDetached to check how a failed start is
 * reported.
 */
#include "platform/device/link_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::device::OpenLink;

struct LinkCase {
  std::string url;
  // Covers both the return value and whether a program was started, as a refused link must not
  // reach the spawner.
  bool opened;
};

class LinkOpenerTest : public testing::TestWithParam<LinkCase> {};

// Schemes match in either case, and a scheme with nothing after it is refused. So are control
// characters, a leading space and an overlong link. The zero-byte case needs its length of 22: 20
// characters of URL, the zero and the x.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkOpenerTest,
    testing::Values(LinkCase{"https://tumbleyard.test/store?id=com.tumbleyard.game", true},
                    LinkCase{"http://example.org/a b", true}, LinkCase{"HTTPS://EXAMPLE.ORG/", true},
                    LinkCase{"mailto:help@tumbleyard.test?subject=Feedback&body=ID:%201%0D%0A", true},
                    LinkCase{"https://example.org/$(reboot);`id`|cat", true},  // handed over as one argument
                    LinkCase{"file:///etc/passwd", false}, LinkCase{"javascript:alert(1)", false},
                    LinkCase{"ftp://example.org/", false}, LinkCase{"market://details?id=com.tumbleyard.game", false},
                    LinkCase{"--help", false}, LinkCase{"https://", false}, LinkCase{"mailto:", false},
                    LinkCase{" https://example.org/", false}, LinkCase{"https://example.org/\nsecond line", false},
                    LinkCase{"https://example.org/\ttab", false},
                    LinkCase{std::string("https://example.org/\0x", 22), false},
                    LinkCase{"https://example.org/\x7f", false},
                    LinkCase{"https://example.org/" + std::string(4096, 'a'), false}, LinkCase{"", false}));

TEST_P(LinkOpenerTest, OpensOnlyTheGamesOwnKindsOfLinkWithoutAShell) {
  std::vector<std::vector<std::string>> spawned;
  const bool opened = OpenLink(GetParam().url, [&spawned](const std::vector<std::string>& argv) {
    spawned.push_back(argv);
    return true;
  });
  EXPECT_EQ(opened, GetParam().opened);
  if (GetParam().opened) {
    ASSERT_EQ(spawned.size(), 1U);
    // The link stays one unchanged argument, so shell characters such as $( or ; in it are plain
    // text.
    EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", GetParam().url}));
  } else {
    EXPECT_TRUE(spawned.empty());
  }
}

TEST(LinkOpenerSpawnTest, ReportsAnOpenerThatCannotStart) {
  // The link itself is acceptable here, so the false result can only come from the spawner.
  EXPECT_FALSE(OpenLink("https://example.org/", [](const std::vector<std::string>&) { return false; }));
  EXPECT_FALSE(platform::device::SpawnDetached({"tumbleyard-no-such-program"}));
  EXPECT_FALSE(platform::device::SpawnDetached({}));
  // The program "true" exits at once with success, so this start leaves nothing running.
  EXPECT_TRUE(platform::device::SpawnDetached({"true"}));
}

}  // namespace
