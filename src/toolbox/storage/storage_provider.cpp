#include "toolbox/storage/storage_provider.h"

#include <algorithm>
#include <cctype>

#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Common::Utilities::Storage {

using Logger::Log;

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

ReturnCode StorageProvider::set(std::string_view aSection, std::string_view aKey,
                                std::optional<std::string_view> aValue) {
  if (aSection.empty() || aKey.empty() || !aValue) {
    Log::Error("STORAGE: PROVIDER: SET: Invalid arguments => section={0} key={1} value={2}", aSection, aKey,
               aValue.value_or(std::string_view()));
    return ReturnCode::BAD_ARGUMENTS;
  }
  std::string section = Lower(aSection);
  {
    std::lock_guard lock(_lock);
    _store._data[section].insert_or_assign(std::string(aKey), std::string(*aValue));
  }
  Log::Debug("STORAGE: PROVIDER: SET: section={0} key={1} value={2}", section, aKey, *aValue);
  return ReturnCode::OK;
}

ReturnCode StorageProvider::get(std::string_view aSection, std::string_view aKey, std::string& aValue) {
  if (aSection.empty() || aKey.empty()) {
    Log::Error("STORAGE: PROVIDER: GET: Invalid arguments => section={0} key={1}", aSection, aKey);
    return ReturnCode::BAD_ARGUMENTS;
  }
  std::string section = Lower(aSection);
  std::lock_guard lock(_lock);
  auto found = _store._data.find(section);
  if (found == _store._data.end()) {
    Log::Debug("STORAGE: PROVIDER: GET: Section does not exist => section={0}", section);
    return ReturnCode::SECTION_NOT_FOUND;
  }
  auto key = found->second.find(aKey);
  if (key == found->second.end()) {
    Log::Debug("STORAGE: PROVIDER: GET: Key does not exist => key={0}", aKey);
    return ReturnCode::KEY_NOT_FOUND;
  }
  aValue = key->second;
  Log::Debug("STORAGE: PROVIDER: GET: section={0} key={1} value={2}", section, aKey, aValue);
  return ReturnCode::OK;
}

ReturnCode StorageProvider::clearKey(std::string_view aSection, std::string_view aKey) {
  if (aSection.empty() || aKey.empty()) {
    Log::Error("STORAGE: PROVIDER: CLEAR-KEY: Invalid arguments => section={0} key={1}", aSection, aKey);
    return ReturnCode::BAD_ARGUMENTS;
  }
  std::string section = Lower(aSection);
  std::lock_guard lock(_lock);
  auto found = _store._data.find(section);
  if (found == _store._data.end()) {
    Log::Debug("STORAGE: PROVIDER: CLEAR-KEY: Section does not exist => section={0}", section);
    return ReturnCode::SECTION_NOT_FOUND;
  }
  auto key = found->second.find(aKey);
  if (key == found->second.end()) {
    Log::Debug("STORAGE: PROVIDER: CLEAR-KEY: Key does not exist => key={0}", aKey);
    return ReturnCode::KEY_NOT_FOUND;
  }
  found->second.erase(key);
  Log::Debug("STORAGE: PROVIDER: CLEAR-KEY: section={0} key={1}", section, aKey);
  return ReturnCode::OK;
}

ReturnCode StorageProvider::clearSection(std::string_view aSection) {
  if (aSection.empty()) {
    Log::Error("STORAGE: PROVIDER: CLEAR-SECTION: Invalid arguments => section={0}", aSection);
    return ReturnCode::BAD_ARGUMENTS;
  }
  std::string section = Lower(aSection);
  std::lock_guard lock(_lock);
  auto found = _store._data.find(section);
  if (found == _store._data.end()) {
    Log::Debug("STORAGE: PROVIDER: CLEAR-SECTION: Section does not exist => section={0}", section);
    return ReturnCode::SECTION_NOT_FOUND;
  }
  _store._data.erase(found);
  Log::Debug("STORAGE: PROVIDER: CLEAR-SECTION: section={0}", section);
  return ReturnCode::OK;
}

ReturnCode StorageProvider::clearAll() {
  {
    std::lock_guard lock(_lock);
    _store._data.clear();
  }
  Log::Debug("STORAGE: PROVIDER: CLEAR-ALL: All sections cleared!");
  return ReturnCode::OK;
}

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
