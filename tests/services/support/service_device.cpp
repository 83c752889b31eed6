/*
 * Steps a test device frame by frame, reads back its console, and answers the social dialogs from
 * preset fields. Each device call goes through Do, which makes the device current. The dialogs
 * answer within the call, so no frame passes between question and reply.
 */
#include "services/support/service_device.h"

#include "engine/assets/console.h"
#include "toolbox/logging/log.h"

namespace services_testing {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::ToolBox::Common::Utilities::Logger::LogLevel;

ServiceDevice::ServiceDevice(testing_support::StandInWorld& world, std::uint64_t seed) : device(world, seed) {
  Do([] {
    Log::initialize();
    Log::setLogLevel(LogLevel::VERBOSE);
    Log::enableStackTrace(false);
  });
}

// The condition is checked before each step, so one that already holds costs no frame. The default
// 30 seconds allow about 1800 frames.
bool ServiceDevice::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  for (double elapsed = 0; elapsed < maxSeconds; elapsed += 1.0 / 60.0) {
    if (Do(done)) return true;
    device.Step();
  }
  // Catches a condition that the last step fulfilled.
  return Do(done);
}

std::vector<std::string> ServiceDevice::Lines() {
  return Do([this] {
    Log::Flush();
    std::vector<std::string> texts;
    for (const auto& entry : runtime().Local<engine::Console>().Entries()) texts.push_back(entry.text);
    return texts;
  });
}

int ServiceDevice::CountLines(std::string_view text) {
  int count = 0;
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  for (const auto& line : Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

void ScriptedDialogs::AskName(std::function<void(std::optional<std::string>)> answer) {
  ++asked;
  answer(name);
}

void ScriptedDialogs::ChooseRecipients(const platform::social::AppRequestOptions& /*request*/,
                                       std::vector<Candidate> candidates,
                                       std::function<void(std::optional<std::vector<std::string>>)> answer) {
  ++asked;
  lastCandidates = candidates;
  // Unset must be told apart first, as the next line reads through the optional.
  if (!recipients) return answer(std::nullopt);
  if (!recipients->empty()) return answer(recipients);
  std::vector<std::string> everybody;
  for (const auto& candidate : candidates) everybody.push_back(candidate.id);
  answer(everybody);
}

void ScriptedDialogs::ConfirmShare(const platform::social::FeedShareOptions& /*share*/,
                                   std::function<void(bool)> answer) {
  ++asked;
  answer(confirmShare);
}

}  // namespace services_testing
