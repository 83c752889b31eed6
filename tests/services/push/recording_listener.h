/*
 * Provides a push listener for tests that stores what the manager reports, so that a test can run
 * the device first and compare the results afterwards.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "services/push/one_signal_manager.h"

namespace services_testing {

// Remembers every call of the push transport.
class RecordingListener : public Kestrune::ToolBox::Services::OneSignalManager::IListener {
 public:
  struct Received {
    std::string title;
    std::string message;
    std::optional<nlohmann::ordered_json> payload;
    bool active = false;
  };

  void onOneSignalReady(bool aReady) override { ready.push_back(aReady); }
  void onOneSignalPushSent(bool aSuccess) override { sent.push_back(aSuccess); }
  void onOneSignalPushRecieved(const std::string& aTitle, const std::string& aMessage,
                               Kestrune::ToolBox::Services::PushPayload* aPayload, bool aUserIsActive) override {
    // The payload is copied, so the record stays as it was received whatever happens to the
    // caller's object; a null pointer becomes an empty optional and stays distinct from an empty
    // payload.
    received.push_back(
        {aTitle, aMessage, aPayload != nullptr ? std::optional(*aPayload) : std::nullopt, aUserIsActive});
  }

  std::vector<bool> ready;
  std::vector<bool> sent;
  std::vector<Received> received;
};

}  // namespace services_testing
