#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "platform/social/social_client.h"
#include "support/stand_in/online_device.h"
#include "support/stand_in/stand_in_world.h"

namespace services_testing {

// A device on the stand-in services whose log reaches its console at every level.
class ServiceDevice {
 public:
  explicit ServiceDevice(testing_support::StandInWorld& world, std::uint64_t seed = 1);

  engine::Runtime& runtime() { return device.runtime(); }
  // Runs the work with this device current, as a screen of it would.
  template <class Work>
  decltype(auto) Do(Work&& work) {
    engine::Runtime::Scope scope(device.runtime());
    return work();
  }
  // Frames until the condition holds (checked with this device current); false when time ran out.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30);
  void Run(double seconds) { device.Run(seconds); }
  // Every console line so far, after a flush.
  std::vector<std::string> Lines();
  int CountLines(std::string_view text);

  testing_support::OnlineDevice device;
};

// The user at the social network's dialogs: gives a name, picks recipients and confirms shares as told.
class ScriptedDialogs : public platform::social::SocialDialogs {
 public:
  std::optional<std::string> name;
  std::optional<std::vector<std::string>> recipients;  // nothing: cancel; empty: everybody offered
  bool confirmShare = true;
  std::vector<Candidate> lastCandidates;
  int asked = 0;

  void AskName(std::function<void(std::optional<std::string>)> answer) override;
  void ChooseRecipients(const platform::social::AppRequestOptions& request, std::vector<Candidate> candidates,
                        std::function<void(std::optional<std::vector<std::string>>)> answer) override;
  void ConfirmShare(const platform::social::FeedShareOptions& share, std::function<void(bool)> answer) override;
};

}  // namespace services_testing
