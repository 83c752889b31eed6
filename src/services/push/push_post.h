#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Kestrune::ToolBox::Services {

// One push to post, as the game asks for it.
struct PushPost {
  const std::vector<std::string>& playerIds;
  const std::map<std::string, std::string>& titles;
  const std::map<std::string, std::string>& messages;
  const std::string& largeIcon;
  const nlohmann::ordered_json* data;
  const std::string& stackingGroup;
  std::uint32_t delaySeconds;
};

// The map the push client posts, its members in the service's order. The send time, when delayed, is
// the device's universal time plus the delay.
nlohmann::ordered_json PostMapOf(const PushPost& post);

}  // namespace Kestrune::ToolBox::Services
