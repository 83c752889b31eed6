#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// Where a lookup's key is neither a literal nor a parameter of the function around it, this names the
// keys it can take: listed, or the identifier-like literals of a function of that file that builds
// them. An empty source says that argument is no key at all.
struct KeySource {
  std::string file;      // relative to the source root, as "app/profile/medals.cpp"
  std::string argument;  // the argument's tokens joined by single spaces
  std::vector<std::string> keys;
  std::string builtIn;  // a function of that file whose literals are the keys
};

struct KeyScan {
  std::map<std::string, std::string> keys;  // key -> first place it is used, "file:line"
  std::vector<std::string> unexplained;     // "file:line: argument" of lookups whose key the scan cannot name
};

// Every localization key that the code under `sourceRoot` looks up. A lookup is a call of the
// localization's text lookups or of a function that hands one of its parameters on to a lookup (found
// by the scan, so forwarding helpers count with no list of them); a parameter whose member is looked
// up makes every literal of a braced list passed there a key.
KeyScan ScanSourceKeys(const std::filesystem::path& sourceRoot, const std::vector<KeySource>& sources);

// Every key that a localized label of the scenes under `scenes` names.
std::map<std::string, std::string> ScanSceneKeys(const std::filesystem::path& scenes);

}  // namespace testing_support
