#pragma once

#include <map>
#include <string>

namespace platform::deeplinks {

using LinkParameters = std::map<std::string, std::string, std::less<>>;

// What a link points at inside the game; for a referral, the referring player.
struct ContentObject {
  std::string canonicalIdentifier;
  std::string Json() const;
};

// How a link was made and where it was passed on.
struct LinkProperties {
  std::string channel;
  std::string feature;
  LinkParameters controlParameters;
  std::string Json() const;
};

}  // namespace platform::deeplinks
