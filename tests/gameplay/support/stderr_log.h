/*
 * Prints a device's log lines to standard error when an environment variable asks for it.
 */
#pragma once

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "toolbox/logging/log.h"

namespace gameplay_testing {

// With TUMBLEYARD_TEST_LOG set, a device's log lines go to the standard error, named by the device.
class StderrLog : public Kestrune::ToolBox::Common::Utilities::Logger::ILoggerSink {
 public:
  // _name is declared before _device, so it's built while the argument still holds its text;
  // swapping the members would leave the name without the device.
  explicit StderrLog(std::string device) : _name("stderr-" + device), _device(std::move(device)) {}
  const std::string& Name() const override { return _name; }
  void Push(const Kestrune::ToolBox::Common::Utilities::Logger::LogList& list) override {
    for (const auto& [level, line] : list) std::cerr << _device << " " << line << "\n";
  }
  static void AttachIfAsked(const std::string& device) {
    // Only presence counts, so even an empty value turns logging on.
    if (std::getenv("TUMBLEYARD_TEST_LOG") == nullptr) return;
    using Kestrune::ToolBox::Common::Utilities::Logger::Log;
    Log::setLogLevel(Kestrune::ToolBox::Common::Utilities::Logger::LogLevel::VERBOSE);
    Log::addSink("stderr", std::make_shared<StderrLog>(device));
    Log::enableImmediateMode(true);
  }

 private:
  std::string _name;
  std::string _device;
};

}  // namespace gameplay_testing
