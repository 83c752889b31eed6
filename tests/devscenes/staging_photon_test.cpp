// The realtime harness on the stand-in services: it signs in, opens a private Master match, takes a
// computer seat, and plays the device user's seat by itself until the match ends.
#include <gtest/gtest.h>

#include "devscenes/staging_photon.h"
#include "gameplay/engine/gameplay_manager.h"
#include "scene_device.h"

namespace devscenes_testing {
namespace {

using Kestrune::Tumbleyard::Staging::StagingPhoton;

class StagingPhotonTest : public ::testing::Test {
 protected:
  StagingPhotonTest() {
    std::string error;
    // EXPECT because the ASSERT macros cannot return from a constructor.
    EXPECT_TRUE(device.Load("StagingPhoton", error)) << error;
    harness = &device.Find<StagingPhoton>();
  }
  // Signs in and opens a match that waits for its second seat.
  void OpenMatch() {
    // Each step waits for a label before the next begins: "Ready!" before the login, the end of
    // "Logging in" before connecting, and "Disconnect" on the button as the sign that the match is
    // open.
    ASSERT_TRUE(device.RunUntil([&] { return device.Text("status") == "Ready!"; }));
    device.Do([&] { harness->onLogin(); });
    ASSERT_TRUE(device.RunUntil([&] { return device.Text("status").rfind("Logging in", 0) != 0; }));
    // The wait above also ends on a failed sign-in, so failure is ruled out here.
    ASSERT_NE(device.Text("status"), "ERROR");
    device.Do([&] { harness->onConnect(); });
    ASSERT_TRUE(device.RunUntil([&] { return device.Text("connect") == "Disconnect"; }));
  }

  testing_support::StandInWorld world;
  SceneDevice device{world};
  StagingPhoton* harness = nullptr;
};

TEST_F(StagingPhotonTest, PlaysItsMasterMatchAgainstAComputerSeatToTheEnd) {
  OpenMatch();
  device.Run(3);
  EXPECT_EQ(device.CountLines("STAGING: Ready to play!"), 0) << "alone in its private room, the match waits";
  device.Do([&] { harness->onAddBot(); });

  // The harness holds no gameplay once the match is over. The limit is 3600 s of device time,
  // which is about 216,000 frames of 1/60 s.
  ASSERT_TRUE(device.RunUntil([&] { return harness->Gameplay() == nullptr; }, 3600))
      << "the match did not end; moves seen: " << device.CountLines("STAGING: ACTION: MOVE:");
  EXPECT_EQ(device.CountLines("STAGING: Game shutdown!"), 1);
  EXPECT_EQ(device.CountLines("STAGING: RANKED:"), 2) << "both seats are ranked";
  EXPECT_EQ(device.CountLines("STAGING: Game needs to end!"), 1);
  EXPECT_GE(device.CountLines("STAGING: ACTION: KILL:"), 1) << "in Master a token enters home only after a kill";
  // At least four, since the losing seat may have brought some of its tokens home as well.
  EXPECT_GE(device.CountLines("STAGING: TOKEN: HOME:"), 4) << "the winner has brought all four tokens home";
  EXPECT_EQ(device.CountLines("STAGING: PLAYER: CHAT:"), device.CountLines("STAGING: ACTION: MOVE:"))
      << "every move of either seat comes back as one chat line";
  // Gives the button's label a few frames to follow the end of the match.
  device.Run(0.1);
  EXPECT_EQ(device.Text("connect"), "Connect");
  device.Do([&] {
    EXPECT_EQ(harness->Gameplay(), nullptr);
    EXPECT_FALSE(harness->HasPendingDecision());
  });
}

TEST_F(StagingPhotonTest, TheConnectButtonDuringAMatchShutsItDown) {
  OpenMatch();
  device.Do([&] { harness->onAddBot(); });
  ASSERT_TRUE(device.RunUntil([&] { return device.Text("status").find(" to cell ") != std::string::npos; }, 120))
      << "a move comes back as a chat line in the status";

  // The same call that opened the match closes it while one is running.
  device.Do([&] { harness->onConnect(); });
  // No frame has run since the call, so the status must change within onConnect itself.
  EXPECT_EQ(device.Text("status"), "Disconnecting...");
  ASSERT_TRUE(device.RunUntil([&] { return device.Text("connect") == "Connect"; }, 30));
  // A match cut short by the button must not be reported as one that was played to its end.
  EXPECT_EQ(device.CountLines("STAGING: Game needs to end!"), 0);
  device.Do([&] {
    EXPECT_EQ(harness->Gameplay(), nullptr);
    EXPECT_FALSE(harness->HasPendingDecision()) << "no decision runs without a match";
  });
  // Five more seconds show that nothing reconnects by itself.
  device.Run(5);
  EXPECT_EQ(device.Text("connect"), "Connect");
}

}  // namespace
}  // namespace devscenes_testing
