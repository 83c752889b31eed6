#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Console;
class Runtime;

// The device's stored preferences: whole numbers, numbers and texts under keys of any text, kept in
// one file of the data folder. Reads and writes work in memory; Save() puts the store on disk, at
// once and atomically, so a crash leaves the previous save or this one. A store that cannot be read
// starts empty; the unreadable file is kept aside and the console warned. Saved on the way out too.
// Any thread may use it.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  explicit Preferences(Runtime& runtime);
  // Without a data folder nothing reaches the disk; without a console nothing is reported.
  Preferences(std::filesystem::path dataFolder, Console* console);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // A key that holds a value of another kind reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store if anything changed since the last save; true once it is on disk.
  bool Save();
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);
  void Load();
  void SetAside(const std::string& why);

  std::filesystem::path file_;
  Console* console_ = nullptr;
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
