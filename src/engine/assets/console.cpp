/*
 * Guards the entries and the echo flag with one mutex. Readers get copies, so they can walk the
 * result without the lock while other threads go on adding.
 */
#include "engine/assets/console.h"

#include <cstdio>

namespace engine {

namespace {
std::string_view LevelPrefix(ConsoleLevel level) {
  switch (level) {
    case ConsoleLevel::Warning:
      return "warning: ";
    case ConsoleLevel::Error:
      return "error: ";
    case ConsoleLevel::Plain:
      break;
  }
  return "";
}
}  // namespace

void Console::Add(ConsoleLevel level, std::string text, Handle<GameObject> context) {
  std::lock_guard lock(mutex_);
  // Printed before the push below moves text away. The length is passed because a string_view need
  // not end in a NUL.
  if (echo_)
    std::fprintf(stderr, "%.*s%s\n", static_cast<int>(LevelPrefix(level).size()), LevelPrefix(level).data(),
                 text.c_str());
  entries_.push_back({level, std::move(text), std::move(context)});
  // One call adds one entry, so dropping one keeps the limit: entry 4097 pushes out the first.
  if (entries_.size() > kEntriesKept) entries_.pop_front();
}

std::vector<ConsoleEntry> Console::Entries() const {
  std::lock_guard lock(mutex_);
  return {entries_.begin(), entries_.end()};
}

std::vector<ConsoleEntry> Console::Entries(ConsoleLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<ConsoleEntry> found;
  for (const auto& entry : entries_) {
    if (entry.level == level) found.push_back(entry);
  }
  return found;
}

void Console::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

void Console::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

}  // namespace engine
