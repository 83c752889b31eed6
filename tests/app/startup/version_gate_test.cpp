/*
 * Checks the version comparison against a table of expected and running versions, where a running
 * version passes unless it is older or one of the two cannot be read.
 */
#include <gtest/gtest.h>

#include "app/startup/version_gate.h"

namespace {

struct GateCase {
  const char* expected;
  const char* running;
  app::ApplicationValidity validity;
};

TEST(VersionGate, ComparesVersionsAsNumbers) {
  using enum app::ApplicationValidity;
  // 1.10 outranks 1.9 because 10 > 9, though text order says otherwise. A missing part ranks below
  // 0, and an empty expected version accepts 0.0.1.
  const GateCase cases[] = {
      {"", "0.0.1", Valid},
      {"1.10", "1.9", Invalid_Version},
      {"1.9", "1.10", Valid},
      {"1.2", "1.2.0", Valid},
      {"1.2.0", "1.2", Invalid_Version},
      {"1.2.3.4", "1.2.3.4", Valid},
      {"0.1.0", "0.1.1", Valid},
      {"2.0", "1.99.99", Invalid_Version},
      // Whatever does not read as a version counts as outdated.
      {"1.2a", "1.2", Invalid_Version},
      {"1.2.3.4.5", "9.9", Invalid_Version},
      {"1", "9.9", Invalid_Version},
      {"1.2", "", Invalid_Version},
      {"1..2", "1.2", Invalid_Version},
      {"-1.2", "1.2", Invalid_Version},
  };
  for (const GateCase& c : cases) {
    EXPECT_EQ(app::IsApplicationValid(c.expected, c.running), c.validity) << c.expected << " vs " << c.running;
  }
}

}  // namespace
