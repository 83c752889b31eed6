/*
 * Checks the parsing of a service address written as host, port and pin, and the endpoint text
 * built back from it.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/startup/service_address.h"

namespace {

TEST(ServiceAddress, ReadsWhatTheServerPrints) {
  auto address = app::ServiceAddress::Parse("127.0.0.1:4433#sha256//abc=");
  ASSERT_TRUE(address);
  EXPECT_EQ(address->host, "127.0.0.1");
  EXPECT_EQ(address->port, 4433);
  EXPECT_EQ(address->pin, "sha256//abc=");
  EXPECT_EQ(address->Endpoint(), "127.0.0.1:4433");

  auto bracketed = app::ServiceAddress::Parse("[::1]:80#sha256//x");
  ASSERT_TRUE(bracketed);
  // The brackets are dropped from the host and put back in the endpoint, where they keep the
  // address's colons apart from the port's.
  EXPECT_EQ(bracketed->host, "::1");
  EXPECT_EQ(bracketed->Endpoint(), "[::1]:80");
}

TEST(ServiceAddress, RefusesAnythingElse) {
  // Host, port and pin are all required, and the port must be plain digits from 1 to 65535.
  for (const std::string text : {"", "127.0.0.1:4433", "127.0.0.1:4433#", ":4433#pin", "host#pin", "host:0#pin",
                                 "host:70000#pin", "host:44x3#pin", "host:-1#pin"}) {
    EXPECT_FALSE(app::ServiceAddress::Parse(text)) << text;
  }
}

}  // namespace
