/*
 * Checks a task that runs repeatedly on its own thread while its function returns true, and
 * otherwise sleeps until woken. An atomic counter shows how often it ran.
 */
#include "engine/audio/periodic_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine::audio {
namespace {

bool Await(const std::atomic<int>& runs, int count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (runs.load() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(PeriodicTaskTest, RepeatsWhileThereIsWorkAndSleepsUntilWoken) {
  std::atomic<int> runs = 0;
  std::atomic<int> busyUntil = 3;
  // Runs one and two return true; the third compares 3 < 3 and puts the task to sleep.
  PeriodicTask task(std::chrono::milliseconds(2), [&] { return ++runs < busyUntil.load(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(runs.load(), 0);

  task.Wake();
  ASSERT_TRUE(Await(runs, 3));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(runs.load(), 3);

  // Now the very next run returns false, so one wake gives one run.
  busyUntil = 0;
  task.Wake();
  ASSERT_TRUE(Await(runs, 4));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(runs.load(), 4);
}

// Ending does not wait out the period of a task that is still busy: were it to, this would hang.
TEST(PeriodicTaskTest, EndsWithoutWaitingOutItsPeriod) {
  std::atomic<int> runs = 0;
  {
    // This function keeps asking for more, so the task is waiting out its hour when the block
    // destroys it.
    PeriodicTask task(std::chrono::hours(1), [&] { return ++runs > 0; });
    task.Wake();
    ASSERT_TRUE(Await(runs, 1));
  }
  EXPECT_EQ(runs.load(), 1);
}

}  // namespace
}  // namespace engine::audio
