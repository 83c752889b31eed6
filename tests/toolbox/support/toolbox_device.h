#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/console.h"
#include "support/test_device.h"
#include "toolbox/logging/log.h"

namespace toolbox_testing {

// A current test device whose log reaches its console, every level kept.
class ToolboxTest : public ::testing::Test {
 protected:
  using Log = Kestrune::ToolBox::Common::Utilities::Logger::Log;
  using LogLevel = Kestrune::ToolBox::Common::Utilities::Logger::LogLevel;

  ToolboxTest() {
    Log::initialize();
    Log::setLogLevel(LogLevel::VERBOSE);
    Log::enableStackTrace(false);
    Log::Flush();
    console().Clear();
  }

  engine::Console& console() { return device.runtime().Local<engine::Console>(); }

  // The console texts after a flush, of every level.
  std::vector<std::string> Lines() {
    Log::Flush();
    std::vector<std::string> texts;
    for (const auto& entry : console().Entries()) texts.push_back(entry.text);
    return texts;
  }

  // How many console lines contain the text.
  int CountLines(std::string_view text) {
    int count = 0;
    for (const auto& line : Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  testing_support::TestDevice device;
  engine::Runtime::Scope scope{device.runtime()};
};

}  // namespace toolbox_testing
