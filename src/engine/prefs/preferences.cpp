/*
 * Holds typed values in a map and mirrors them to one JSON file. Load runs in the constructor,
 * before another thread can reach the object, so it takes no lock; later access to the values goes
 * through mutex_. Changes raise dirty_, and Save lowers it only after a successful write, so a
 * failed save is tried again by the next one, at the latest in the destructor.
 */
#include "engine/prefs/preferences.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/console.h"
#include "engine/core/runtime.h"
#include "engine/prefs/atomic_file.h"

namespace engine {

namespace {

// One section per kind, so that a float that happens to be whole stays a float.
constexpr const char* kInts = "int";
constexpr const char* kFloats = "float";
constexpr const char* kStrings = "string";

// A key holds one kind at a time, so it lands in exactly one section. Empty sections are written
// too.
nlohmann::json ToJson(const std::map<std::string, std::variant<int, float, std::string>, std::less<>>& values) {
  nlohmann::json json = {
      {kInts, nlohmann::json::object()}, {kFloats, nlohmann::json::object()}, {kStrings, nlohmann::json::object()}};
  for (const auto& [key, value] : values) {
    if (auto* whole = std::get_if<int>(&value)) json[kInts][key] = *whole;
    if (auto* number = std::get_if<float>(&value)) json[kFloats][key] = *number;
    if (auto* text = std::get_if<std::string>(&value)) json[kStrings][key] = *text;
  }
  return json;
}

}  // namespace

Preferences::Preferences(Runtime& runtime) : Preferences(runtime.GetWorld().dataFolder, &runtime.Local<Console>()) {}

// An empty file_ is what tells Load and Save to leave the disk alone. The console must outlive
// this object, since the save in the destructor may report to it.
Preferences::Preferences(std::filesystem::path dataFolder, Console* console) : console_(console) {
  if (!dataFolder.empty()) file_ = dataFolder / kFileName;
  Load();
}

Preferences::~Preferences() { Save(); }

void Preferences::Load() {
  if (file_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(AtomicTemporaryOf(file_), ignored);  // an interrupted save; the file itself is whole
  std::ifstream in(file_, std::ios::binary);
  // A file that cannot be opened, as on a first start, leaves the store empty without a warning.
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off: bad input comes back as a discarded value.
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return SetAside("it is not JSON");
  try {
    // The sections are held in named variables because items() only refers to its object; a
    // temporary would be gone while the loop runs. A missing section reads as empty.
    const nlohmann::json ints = json.value(kInts, nlohmann::json::object());
    const nlohmann::json floats = json.value(kFloats, nlohmann::json::object());
    const nlohmann::json strings = json.value(kStrings, nlohmann::json::object());
    for (const auto& [key, value] : ints.items()) values_[key] = value.get<int>();
    // JSON has no NaN or infinity; they were written as null.
    for (const auto& [key, value] : floats.items()) {
      // Without the null case get<float> would throw, and one NaN would cost the whole store.
      values_[key] = value.is_null() ? std::numeric_limits<float>::quiet_NaN() : value.get<float>();
    }
    for (const auto& [key, value] : strings.items()) values_[key] = value.get<std::string>();
  } catch (const nlohmann::json::exception& error) {
    // Drops the entries read before the error, so the store starts empty and not half filled.
    values_.clear();
    SetAside(error.what());
  }
}

// Moving the file away keeps the next Save from overwriting it. An earlier file of the same name
// is replaced.
void Preferences::SetAside(const std::string& why) {
  std::filesystem::path aside(file_.string() + ".corrupt");
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  if (console_ != nullptr) {
    console_->LogWarning("Preferences: " + file_.filename().string() + " could not be read (" + why +
                         "); starting empty, the old file is kept as " + aside.filename().string());
  }
}

// T comes from the default value and must be one of the variant's types, which is why GetString
// converts its default to std::string. The result is a copy made under the lock.
template <class T>
T Preferences::Get(std::string_view key, T defaultValue) const {
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get(key, std::string(defaultValue));
}

// Storing an equal value leaves dirty_ alone and so costs no write. The kind is part of the
// comparison: a float 1 over an int 1 is a change, and the key then reads as a float.
void Preferences::Set(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (found->second == value) {
    return;
  } else {
    found->second = std::move(value);
  }
  dirty_ = true;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_ = true;
}

void Preferences::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

// The lock is held through the disk write, so no change can slip in between writing the values and
// clearing dirty_; other threads wait meanwhile.
bool Preferences::Save() {
  std::lock_guard lock(mutex_);
  if (file_.empty()) return false;
  if (!dirty_) return true;
  std::string reason;
  // The folder must exist before the write. The replace handler puts U+FFFD where a string is not
  // valid UTF-8; by default dump would throw, and this also runs from the destructor.
  if (!EnsurePrivateFolder(file_.parent_path(), &reason) ||
      !WriteFileAtomically(file_, ToJson(values_).dump(1, ' ', false, nlohmann::json::error_handler_t::replace),
                           &reason)) {
    if (console_ != nullptr) console_->LogError("Preferences: cannot save: " + reason);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
