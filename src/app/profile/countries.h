#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// The countries the game knows by lower-case two-letter code, in the order of the "countries"
// resource, and their flags. Flags are drawn from the emoji font, so a flag is the text of its two
// regional-indicator letters.
class Countries {
 public:
  static constexpr std::string_view kResourceName = "countries";
  // Shown for a code the game has no country for, beside the code itself.
  static constexpr std::string_view kNeutralFlag = "\U0001F3F3\uFE0F";

  // Reads the resource of the current device; false, with the table left empty, when it is missing
  // or is no object of texts.
  bool LoadCountryData();
  bool LoadFromJson(std::string_view json);

  const std::vector<std::pair<std::string, std::string>>& CountryData() const { return _countries; }
  std::size_t Count() const { return _countries.size(); }
  bool Knows(std::string_view code) const;
  // The name of a known code, else the code in capitals so the player still sees which one it is.
  std::string CountryName(std::string_view code) const;
  std::string getCountryFlagFromCode(std::string_view code) const;

 private:
  const std::string* Find(std::string_view code) const;

  std::vector<std::pair<std::string, std::string>> _countries;
};

}  // namespace app
