/*
 * Checks that a console keeps its entries in order with their level and context object, and that
 * it drops the oldest ones when full.
 */
#include "engine/assets/console.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "support/test_device.h"

namespace {

using engine::Console;
using engine::ConsoleLevel;

TEST(Console, EntriesKeepTheirOrderLevelAndContext) {
  testing_support::TestDevice device;
  engine::GameObject& object = device.runtime().CreateObject("subject");
  Console console;
  console.Log("plain");
  console.Log("about the subject", &object);
  console.LogError("broken");

  const auto entries = console.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, "plain");
  EXPECT_FALSE(entries[0].context);
  EXPECT_EQ(entries[1].level, ConsoleLevel::Plain);
  EXPECT_EQ(entries[1].context.Get(), &object);
  EXPECT_EQ(console.Entries(ConsoleLevel::Error).size(), 1u);

  // An entry does not keep its object alive: once the object is destroyed the context reads as
  // empty, while the text stays.
  device.runtime().DestroyImmediate(object);
  EXPECT_FALSE(console.Entries()[1].context);
  EXPECT_EQ(console.Entries()[1].text, "about the subject");
}

TEST(Console, KeepsOnlyTheNewestEntries) {
  Console console;
  for (int i = 0; i < 5000; ++i) {
    console.Log(std::to_string(i));
  }
  const auto entries = console.Entries();
  ASSERT_EQ(entries.size(), 4096u);
  // 5000 lines go in and 4096 are kept, so "0" to "903" are dropped and "904" comes first.
  EXPECT_EQ(entries.front().text, std::to_string(5000 - 4096));
  EXPECT_EQ(entries.back().text, "4999");
}

}  // namespace
