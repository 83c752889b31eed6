/*
 * Loads the computer seats' profiles into a list kept with the current runtime and draws from it
 * at random, marking each drawn profile as used. initializeProfiles fills the list; before that,
 * or when no free profile is left, getRandomProfile makes up a name and an avatar. Loading again
 * replaces the list and its marks.
 */
#include "gameplay/bots/bot_profiles.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "toolbox/config/game_profile.h"
#include "toolbox/config/url_join.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/helpers.h"

namespace Kestrune::Ludo::Gameplay {

using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;

namespace {

struct ProfileList {
  std::vector<BotProfiles::Profile> profiles;
};

ProfileList& List() { return engine::Runtime::Current().Local<ProfileList>(); }

// Empty pieces are kept and there is at least one piece: "a,,b" gives three, and empty text gives
// one. The pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// Drops line breaks anywhere in the text, such as the carriage return a CRLF file leaves on a
// line's last field, then trims white space at both ends.
std::string Trimmed(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != '\n' && c != '\r') kept += c;
  }
  // Taking unsigned char matters: std::isspace is undefined for the negative values that bytes of
  // UTF-8 text can have as char.
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(kept.begin(), kept.end(), space);
  auto last = std::find_if_not(kept.rbegin(), kept.rend(), space).base();
  // Text of white space alone leaves first at the end and last at the beginning, so the test keeps
  // a reversed range from being copied.
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::vector<BotProfiles::Profile> BotProfiles::parseProfiles(std::string_view aText) {
  std::vector<std::string_view> lines = Split(aText, '\n');
  Log::Info("PROFILES: Loading complete => {0} profiles found.", static_cast<int>(lines.size()));
  std::vector<Profile> profiles;
  for (std::string_view line : lines) {
    std::vector<std::string_view> fields = Split(line, ',');
    // A final newline yields one empty last line, which has a single field and ends the loop here.
    // Fields after the third are ignored.
    if (fields.size() < 3) break;
    profiles.push_back(Profile{std::string(fields[0]), std::string(fields[1]), Trimmed(fields[2]), false});
  }
  return profiles;
}

void BotProfiles::initializeProfiles() {
  Log::Info("PROFILES: Loading started...");
  std::optional<std::string> text = engine::Runtime::Current().Local<engine::Resources>().Text(kResourceName);
  if (!text) {
    Log::Warning("PROFILES: No profiles to load; computer seats get made-up names");
    return;
  }
  List().profiles = parseProfiles(*text);
}

const std::vector<BotProfiles::Profile>& BotProfiles::loadedProfiles() { return List().profiles; }

BotProfiles::Profile BotProfiles::getRandomProfile() {
  std::vector<Profile>& profiles = List().profiles;
  // This test also guards the loop below: an empty list counts as having none free, and one free
  // profile is enough for the loop to end.
  bool free = std::any_of(profiles.begin(), profiles.end(), [](const Profile& profile) { return !profile.InUse; });
  if (!free) return Profile{{}, getRandomNickname("Player"), getRandomAvatar(), true};
  auto& rng = Helpers::getRNG();
  while (true) {
    Profile& drawn = profiles[static_cast<std::size_t>(Helpers::Range(rng, 0, static_cast<int>(profiles.size()) - 1))];
    if (drawn.InUse) continue;
    // drawn refers to the list's own element, so the mark stays there and the returned copy
    // carries it too.
    drawn.InUse = true;
    return drawn;
  }
}

std::string BotProfiles::getRandomNickname(std::string_view aPrefix) {
  auto& rng = Helpers::getRNG();
  std::string name(aPrefix);
  for (int digit = 0; digit < 5; ++digit)
    name += Helpers::NumericStringPool[static_cast<std::size_t>(Helpers::Range(rng, 0, 9))];
  return name;
}

std::string BotProfiles::getRandomAvatar() {
  int picture = Helpers::Range(Helpers::getRNG(), 1, 10);
  // The number is padded to two digits: 7 gives content/ludo/avatars/07.png.
  return Tumbleyard::JoinUrl(GameProfile::GameProfileHandler::CurrentProfile().BaseURLText(),
                             fmt::format("content/ludo/avatars/{:02d}.png", picture));
}

}  // namespace Kestrune::Ludo::Gameplay
