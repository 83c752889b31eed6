#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/helpers.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::ToolBox::Common::Utilities {

namespace detail {

// The text a cached value shows in the log; empty for a missing value.
template <class T>
std::string CacheValueText(const T& value) {
  if constexpr (std::is_constructible_v<toolkit::FormatArg, const T&>) {
    return toolkit::Format("{0}", value);
  } else if constexpr (requires { value == nullptr; }) {
    return value == nullptr ? std::string() : std::string("set");
  } else if constexpr (requires(std::ostream & out) { out << value; }) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    return {};
  }
}

}  // namespace detail

// String-keyed values with an optional expiry, swept twice a second on the game clock. Reads do not
// test expiry: an entry lives until the first sweep after it expired.
template <class T>
class Cache {
 public:
  static constexpr std::int32_t EXPIRES_NEVER = 0;

  template <class V>
  struct Entry {
    V Data{};
    std::int64_t ExpiresOn = EXPIRES_NEVER;
  };

  Cache() {
    _updateTimerId = Timer::TimerManager::addTimer(Timer::TimerType::PERIODIC, Timer::TimerClock::GAMETIME, 0.5f, {},
                                                   [this](std::int64_t, const std::any&) { sweep(); });
  }
  ~Cache() {
    if (engine::Runtime::HasCurrent()) Timer::TimerManager::removeTimer(_updateTimerId);
  }
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;

  bool add(std::string_view aKey, T aValue, std::int32_t aExpiresInSecs) {
    if (aKey.empty()) {
      Logger::Log::Error("CACHE: add: Key cannot be null or empty!");
      return false;
    }
    std::lock_guard lock(_threadLock);
    std::int64_t expiresOn =
        aExpiresInSecs == EXPIRES_NEVER ? 0 : std::int64_t{Helpers::getUnixEpochTimestamp()} + aExpiresInSecs;
    std::string text = detail::CacheValueText(aValue);
    _internalCache.insert_or_assign(std::string(aKey), Entry<T>{std::move(aValue), expiresOn});
    Logger::Log::Debug("CACHE: add: key={0} value={1} lifeSpan={2}", aKey, text, aExpiresInSecs);
    OnEntryAdded.Raise(std::string(aKey));
    return true;
  }

  bool remove(std::string_view key) {
    if (key.empty()) {
      Logger::Log::Error("CACHE: remove: Key cannot be null or empty!");
      return false;
    }
    std::lock_guard lock(_threadLock);
    auto found = _internalCache.find(key);
    if (found == _internalCache.end()) {
      Logger::Log::Info("CACHE: remove: Entry does not exist for key => {0}", key);
      return false;
    }
    std::string text = detail::CacheValueText(found->second.Data);
    _internalCache.erase(found);
    Logger::Log::Debug("CACHE: remove: key={0} value={1}", key, text);
    OnEntryRemoved.Raise(std::string(key));
    return true;
  }

  bool hasKey(std::string_view key) const {
    if (key.empty()) return false;
    std::lock_guard lock(_threadLock);
    return _internalCache.contains(key);
  }

  T getValue(std::string_view key) const {
    if (key.empty()) return T{};
    std::lock_guard lock(_threadLock);
    auto found = _internalCache.find(key);
    return found != _internalCache.end() ? found->second.Data : T{};
  }

  std::string ToString() const {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    std::lock_guard lock(_threadLock);
    for (const auto& [key, entry] : _internalCache) {
      nlohmann::ordered_json data;
      if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string>) {
        data = entry.Data;
      } else {
        data = detail::CacheValueText(entry.Data);
      }
      all[key] = {{"Data", std::move(data)}, {"ExpiresOn", entry.ExpiresOn}};
    }
    return all.dump();
  }

  engine::Event<std::string> OnEntryAdded;
  engine::Event<std::string> OnEntryRemoved;

 private:
  void sweep() {
    std::lock_guard lock(_threadLock);
    std::int64_t now = Helpers::getUnixEpochTimestamp();
    std::vector<std::string> keys;
    keys.reserve(_internalCache.size());
    for (const auto& [key, entry] : _internalCache) keys.push_back(key);
    // A handler may change the cache, so each key is looked up again.
    for (const auto& key : keys) {
      auto found = _internalCache.find(key);
      if (found == _internalCache.end() || found->second.ExpiresOn <= 0 || found->second.ExpiresOn >= now) continue;
      _internalCache.erase(found);
      OnEntryRemoved.Raise(key);
    }
  }

  std::map<std::string, Entry<T>, std::less<>> _internalCache;
  std::int64_t _updateTimerId = -1;
  mutable std::recursive_mutex _threadLock;
};

}  // namespace Kestrune::ToolBox::Common::Utilities
