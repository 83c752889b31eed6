#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class GameObject;

enum class ConsoleLevel { Plain, Warning, Error };

struct ConsoleEntry {
  ConsoleLevel level = ConsoleLevel::Plain;
  std::string text;
  // The scene object the entry is about, when there is one; empty once that object is destroyed.
  Handle<GameObject> context;
};

// The device's console: what the engine and the layers above report, kept in order so that tools and
// tests can read it. Background loads write to it too, so entries are taken under a lock. Only the
// newest entries are kept, so a long session does not grow without end.
class Console {
 public:
  void Log(std::string text) { Add(ConsoleLevel::Plain, std::move(text)); }
  void Log(std::string text, Handle<GameObject> context) {
    Add(ConsoleLevel::Plain, std::move(text), std::move(context));
  }
  void LogWarning(std::string text) { Add(ConsoleLevel::Warning, std::move(text)); }
  void LogError(std::string text) { Add(ConsoleLevel::Error, std::move(text)); }
  void Add(ConsoleLevel level, std::string text, Handle<GameObject> context = {});

  std::vector<ConsoleEntry> Entries() const;
  std::vector<ConsoleEntry> Entries(ConsoleLevel level) const;
  void Clear();
  // Whether entries are also written to standard error, as the game does and tests do not.
  void SetEcho(bool echo);

 private:
  static constexpr std::size_t kEntriesKept = 4096;
  mutable std::mutex mutex_;
  std::deque<ConsoleEntry> entries_;
  bool echo_ = false;
};

}  // namespace engine
