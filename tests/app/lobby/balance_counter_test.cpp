/*
 * Drives a balance counter bound to a label and checks the text it shows, its completion callbacks
 * and its sounds. The fixture binds the counter before each test, and the tests then call Set and
 * move the device's time on by hand, since a smooth change needs time to finish.
 */
#include "app/lobby/balance_counter.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "support/test_device.h"
#include "toolbox/util/misc_utility.h"

namespace {

class BalanceCounterTest : public ::testing::Test {
 protected:
  BalanceCounterTest() {
    label = &device.runtime().CreateObject("Coins").AddComponent<engine::ui::Label>();
    counter.Bind(label, [this] { ++sounds; });
    device.Step();
  }
  static std::string Shown(std::int64_t amount) { return MiscUtility::ConvertToCurrencyStringFrom10K(amount); }

  testing_support::TestDevice device;
  // Declared after the device, so it is set up from a living runtime and is gone before that
  // runtime is.
  engine::Runtime::Scope scope{device.runtime()};
  engine::ui::Label* label = nullptr;
  app::BalanceCounter counter;
  int sounds = 0;
};

TEST_F(BalanceCounterTest, APlainChangeShowsAtOnceAndAlwaysCompletes) {
  int done = 0;
  counter.Set(12345, false, [&done] { ++done; });
  counter.Set(12345, false, [&done] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(label->Text(), Shown(12345));
  EXPECT_EQ(sounds, 0);
}

TEST_F(BalanceCounterTest, ASmoothChangeToTheRequestedAmountDoesNothing) {
  counter.Set(500, false, {});
  int done = 0;
  counter.Set(500, true, [&done] { ++done; });
  // Two seconds is ample for a count, so zero here means the callback was dropped, not late.
  device.Run(2.0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(sounds, 0);
}

TEST_F(BalanceCounterTest, ANewerSmoothChangeStopsTheOlderOneWhichNeverCompletes) {
  counter.Set(100, false, {});
  int first = 0;
  int second = 0;
  counter.Set(5000, true, [&first] { ++first; });
  device.Run(0.3);
  EXPECT_NE(label->Text(), Shown(5000)) << "still counting";
  counter.Set(9000, true, [&second] { ++second; });
  EXPECT_EQ(counter.Target(), 9000);
  device.Run(2.0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(label->Text(), Shown(9000));
  // One sound for each smooth change, the interrupted one included; the plain change to 100 adds
  // none.
  EXPECT_EQ(sounds, 2);
  EXPECT_FLOAT_EQ(label->Owner().Rect().LocalScale().x, 1.0f) << "the pulse ends back at its size";
}

}  // namespace
