#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "toolbox/storage/return_code.h"

namespace Kestrune::ToolBox::Common::Utilities::Storage {

// A two-level store, section then key, of text values. Section names are lower-cased; keys and
// values are kept as given.
class StorageProvider {
 public:
  static constexpr std::string_view DEFAULT_STORE_JSON = "{\"_timestamp\":0,\"_data\":{}}";

  using Section = std::map<std::string, std::string, std::less<>>;
  struct Store {
    std::int32_t _timestamp = 0;
    std::map<std::string, Section, std::less<>> _data;
  };

  virtual ~StorageProvider() = default;

  // A missing value (nullopt) is refused; an empty one is stored.
  virtual ReturnCode set(std::string_view aSection, std::string_view aKey, std::optional<std::string_view> aValue);
  // `aValue` is written only on OK.
  virtual ReturnCode get(std::string_view aSection, std::string_view aKey, std::string& aValue);
  virtual ReturnCode clearSection(std::string_view aSection);
  virtual ReturnCode clearKey(std::string_view aSection, std::string_view aKey);
  virtual ReturnCode clearAll();
  virtual ReturnCode initialize() = 0;
  virtual ReturnCode load() = 0;
  virtual ReturnCode save() = 0;

 protected:
  Store _store;
  std::string _encryptionPassphrase;
  std::mutex _lock;
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
