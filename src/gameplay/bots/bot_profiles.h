#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kestrune::Ludo::Gameplay {

// The names and avatars under which computer seats appear: the "Profiles" resource, one profile a
// line ("user id,name,avatar address"), each handed out at most once a run; made-up ones after that.
struct BotProfiles {
  struct Profile {
    std::string UserId;
    std::string Name;
    std::string Avatar;
    bool InUse = false;
  };

  static constexpr std::string_view kResourceName = "Profiles";

  static void initializeProfiles();
  // The profiles read from the text, up to its first line of fewer than three fields.
  static std::vector<Profile> parseProfiles(std::string_view aText);
  static Profile getRandomProfile();
  static std::string getRandomNickname(std::string_view aPrefix);
  static std::string getRandomAvatar();
  static const std::vector<Profile>& loadedProfiles();
};

}  // namespace Kestrune::Ludo::Gameplay
